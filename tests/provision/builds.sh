# shellcheck shell=bash
# The provisioning test's cases that build: the game's raylib from the sources' tarballs, repaired
# in .deps or stopped for a lacking tool, and scripts/play building the game alone. Sourced by
# provision_test.sh, after stand_ins.sh.

# system_pc_files: WORK/pc-system holds the system's pkg-config files but raylib's and GLFW's:
# what the build of raylib from the sources looks for (Wayland's, xkbcommon's), and no raylib.
system_pc_files() {
  local dir file
  mkdir -p "${WORK}/pc-system"
  for dir in $(pkg-config --variable pc_path pkg-config | tr ':' ' '); do
    for file in "${dir}"/*.pc; do
      # The first of a name in the search path is the one pkg-config reads.
      [[ ! -f "${file}" || -e "${WORK}/pc-system/${file##*/}" ]] \
        || ln -s "${file}" "${WORK}/pc-system/"
    done
  done
  rm -f "${WORK}"/pc-system/{raylib,glfw3}.pc
}

# A .deps whose stamp says built, over an earlier recipe or with a file missing, is built again
# from the sources' tarballs; of an earlier provisioning's files, .deps keeps only those.
repair() {
  local deps="${CHECKOUT}/.deps" tarballs
  tarballs=("${ROOT}"/.deps/src/raylib_*.orig.tar.* "${ROOT}"/.deps/src/glfw3_*.orig.tar.*)
  [[ -f "${tarballs[0]}" && -f "${tarballs[1]}" ]] || return 0
  mkdir -p "${deps}/src/raylib" "${deps}/apt/lists" "${deps}/prefix"
  touch "${deps}/src/raylib_6.0+ds-2.dsc" "${deps}/apt/lists/deb.debian.org_Sources"
  cp "${tarballs[@]}" "${deps}/src/"
  system_pc_files
  local broken f left
  for broken in "an earlier recipe" "a missing CMake file"; do
    CASE="repair of ${broken}"
    case "${broken}" in
      *recipe) printf 'glfw 3.4.0\nraylib from raylib_6.0+ds-2.dsc\n' >"${deps}/prefix/.built" ;;
      *file) rm "${deps}/prefix/lib/cmake/raylib/raylib-config.cmake" ;;
    esac
    make_path apt
    provision play CMAKE_PREFIX_PATH="${WORK}/none" PKG_CONFIG_LIBDIR="${WORK}/pc-system"
    expect_status 0
    expect_record ""
    grep -q "building it again" "${WORK}/out" || fail "${CASE}: not built again"
    for f in lib/libraylib.a lib/cmake/raylib/raylib-config.cmake; do
      [[ -f "${deps}/prefix/${f}" ]] || fail "${CASE}: no ${f} in .deps/prefix"
    done
  done
  left=$(find "${deps}" -mindepth 1 ! -path "${deps}/prefix*" ! -name .lock ! -path "${deps}/src" \
    ! -name '*.orig.tar.*')
  [[ -z "${left}" ]] || fail "${CASE}: .deps still holds ${left}"
}

# Without wayland-scanner the raylib build stops at once, in one line that names it (after
# repair, which put the sources' tarballs in place).
# shellcheck disable=SC2034 # RC, which expect_status reads
wayland_scanner_missing() {
  CASE="build without wayland-scanner"
  compgen -G "${CHECKOUT}/.deps/src/glfw3_*.orig.tar.*" >/dev/null || return 0
  make_path none wayland-scanner
  RC=0
  env -i HOME="${WORK}" PATH="${BIN}" bash "${CHECKOUT}/scripts/build-raylib" static \
    "${WORK}/wayland-prefix" </dev/null >"${WORK}/out" 2>&1 || RC=$?
  expect_status 1
  if [[ "$(wc -l <"${WORK}/out")" != 1 ]] \
    || ! grep -q "needs what is missing here: wayland-scanner (" "${WORK}/out"; then
    fail "${CASE}: expected one line naming wayland-scanner alone"
  fi
  [[ ! -e "${WORK}/wayland-prefix/lib" ]] || fail "${CASE}: something was built"
}

stop_game() {
  signal_kept TERM "$1" || true
  wait "$1" 2>/dev/null || true
}

# scripts/play with everything there builds the game alone and starts it: its window opens.
play() {
  CASE="play"
  make_path "pacman dnf"
  cp -r "${ROOT}/CMakeLists.txt" "${ROOT}/cmake" "${ROOT}/src" "${ROOT}/data" "${CHECKOUT}/"
  cp "${ROOT}/scripts/play" "${ROOT}/scripts/build" "${CHECKOUT}/scripts/"
  local settings=()
  if [[ ! -f "${CHECKOUT}/.deps/prefix/.built" ]]; then
    # raylib is the system's own: let it be found.
    settings=(QUORVEL_PREFIXES="/usr/local /usr"
      PKG_CONFIG_LIBDIR=/usr/lib/pkgconfig:/usr/share/pkgconfig)
  fi
  : >"${WORK}/record"
  env -i HOME="${WORK}" PATH="${BIN}" RECORD="${WORK}/record" DISPLAY="${DISPLAY}" \
    CMAKE_PREFIX_PATH="${WORK}/none" QUORVEL_PREFIXES="${WORK}/none" \
    PKG_CONFIG_LIBDIR="${WORK}/none" "${settings[@]}" \
    bash "${CHECKOUT}/scripts/play" </dev/null >"${WORK}/stdout" 2>"${WORK}/out" &
  local game=$! win=
  keep_pid "${game}"
  at_exit stop_game "${game}"
  while kept_alive "${game}"; do
    win=$(xdotool search --all --pid "${game}" --name '^Combat Quorvel$' 2>/dev/null \
      | head -n 1 || true)
    [[ -z "${win}" ]] || break
    sleep 0.2
  done
  [[ -n "${win}" ]] || fail "${CASE}: the game ended before its window opened"
  expect_record ""
  [[ "$(cat "${WORK}/out")" == "Building the game…" ]] \
    || fail "${CASE}: more than one line on standard error"
  grep -qx 'BUILD_TESTING:BOOL=OFF' "${CHECKOUT}/build/CMakeCache.txt" \
    || fail "${CASE}: the tests were configured"
}
