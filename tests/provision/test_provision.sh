#!/usr/bin/env bash
# scripts/provision where apt and dpkg are absent: run with a PATH of this machine's tools less the
# package managers, plus stand-ins for pacman, dnf, zypper, apt, sudo and id that record how they
# are called. raylib is given on purpose (a CMake package or pkg-config file in a temp folder, or
# the game's own build from the sources in .deps), never found by chance. It may install packages
# on this machine: only when asked to (the test command asks).
# Usage: test_provision.sh
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

# What provisioning says when it finds the raylib given as a CMake package.
readonly USING_CMAKE_PACKAGE="provision: using the installed raylib 5.5 (CMake package)"
WORK=     # this run's files
CHECKOUT= # the copy of the checkout that is provisioned
BIN=      # the stand-in PATH
CASE=     # the case under way, for failures
PID=      # the provisioning started last
RC=       # and its status, once it ended

# stand_in NAME LINE...: a script in place of a tool (never written through the tool's link).
stand_in() {
  local name=$1
  shift
  rm -f "${BIN:?}/${name}"
  printf '%s\n' '#!/bin/bash' "$@" >"${BIN}/${name}"
  chmod +x "${BIN}/${name}"
}

# make_path MANAGERS LEFT_OUT...: the stand-in PATH with those package managers ("none" for none)
# and without the tools left out.
# shellcheck disable=SC2016 # the stand-ins' own code, expanded when they run
make_path() {
  local managers=$1 m
  shift
  rm -rf "${BIN}" && mkdir -p "${BIN}"
  ln -sf /usr/sbin/* /usr/bin/* "${BIN}"/
  rm -f "${BIN}"/apt* "${BIN}"/dpkg* "${BIN}"/{sudo,su,pacman,dnf,yum,zypper}
  for m in "$@"; do rm -f "${BIN:?}/${m}"; done
  for m in ${managers}; do
    [[ "${m}" != none ]] || continue
    [[ "${m}" != apt ]] || m=apt-get
    # Records its arguments, then "installs" by running ON_INSTALL.
    stand_in "${m}" "echo \"${m} \$*\" >>\"\${RECORD}\"" 'eval "${ON_INSTALL:-}"'
  done
  if [[ "${managers}" == apt ]]; then
    # dpkg knows every package but those in UNINSTALLED; its packaging tools are there.
    ln -s /usr/bin/dpkg-deb /usr/bin/dpkg-shlibdeps "${BIN}"/
    stand_in dpkg-query '[[ " ${UNINSTALLED} " == *" ${!#} "* ]] || printf "install ok installed"'
  fi
  # Root, whoever runs the test: not_root makes a case run as a user.
  stand_in id 'echo 0'
  stand_in sudo 'echo "sudo $*" >>"${RECORD}"' \
    '[[ "${SUDO:-}" != refuse ]] || { echo "sudo: a password is required" >&2; exit 1; }' \
    'while [[ $1 == -* ]]; do shift; done' 'exec "$@"'
}

not_root() {
  stand_in id 'echo 1000'
}

# start_provision MODE [VAR=VALUE...]: starts it in that environment alone, output in out, pid in
# PID; without the lock this test may hold on fd 8.
start_provision() {
  : >"${WORK}/record"
  local mode=$1
  shift
  env -i HOME="${WORK}" PATH="${BIN}" RECORD="${WORK}/record" CMAKE_PREFIX_PATH="${WORK}/prefix" \
    QUORVEL_PREFIXES="${WORK}/none" PKG_CONFIG_LIBDIR="${WORK}/none" "$@" \
    bash "${CHECKOUT}/scripts/provision" "${mode}" </dev/null >"${WORK}/out" 2>&1 8>&- &
  PID=$!
}

# provision MODE [VAR=VALUE...]: runs it to its end; status in RC.
provision() {
  start_provision "$@"
  RC=0
  wait "${PID}" || RC=$?
}

expect_status() {
  [[ "${RC}" == "$1" ]] || fail "${CASE}: status ${RC}"
}

expect_record() {
  [[ "$(cat "${WORK}/record")" == "$1" ]] \
    || fail "${CASE}: expected the stand-ins to record '$1'"
}

# Everything there, not root: no package manager and no sudo is asked.
everything_there() {
  CASE="everything there"
  make_path "pacman dnf"
  not_root
  provision test
  expect_status 0
  expect_record ""
  [[ "$(cat "${WORK}/out")" == "${USING_CMAKE_PACKAGE}" ]] || fail "${CASE}: unexpected output"
}

# One thing missing: only its package is asked for, and once "installed" provisioning succeeds.
# raylib comes from the CMake package, a pkg-config file of 5.5, none, or one of 5.0; where it is
# what is missing, the install puts a pkg-config file of 5.5 in place. wayland-scanner is for
# the raylib built from Debian's sources alone: elsewhere nothing is asked for it.
one_thing_missing() {
  local manager left raylib mode asked settings
  # manager | left out | raylib | mode (test by default) | asked
  while IFS='|' read -r manager left raylib mode asked; do
    CASE="${manager} without ${left:-raylib}${mode:+ (for ${mode})}"
    # shellcheck disable=SC2086 # no tool, or one
    make_path "${manager}" ${left}
    settings=(ON_INSTALL="ln -sf /usr/bin/${left} ${BIN}/${left}")
    rm -rf "${WORK}/pc" && mkdir "${WORK}/pc"
    case "${raylib}" in
      cmake) ;;
      pc-5.5) settings+=(CMAKE_PREFIX_PATH="${WORK}/none" PKG_CONFIG_LIBDIR="${WORK}/pc-5.5") ;;
      *)
        [[ "${raylib}" == none ]] || cp "${WORK}/${raylib}/raylib.pc" "${WORK}/pc/"
        settings+=(CMAKE_PREFIX_PATH="${WORK}/none" PKG_CONFIG_LIBDIR="${WORK}/pc"
          ON_INSTALL="cp ${WORK}/pc-5.5/raylib.pc ${WORK}/pc/")
        ;;
    esac
    provision "${mode:-test}" "${settings[@]}" UNINSTALLED="${asked}"
    expect_status 0
    case "${asked:+${manager}}" in
      # Nothing asked: what lacks is not looked for on that system.
      "") expect_record "" ;;
      # A fresh Arch has empty package databases: they are synced, with the system, first.
      pacman) expect_record "pacman -Syu --needed --noconfirm ${asked}" ;;
      dnf) expect_record "dnf install -y ${asked}" ;;
      zypper) expect_record "zypper --non-interactive install ${asked}" ;;
      apt) expect_record "apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends ${asked}" ;;
    esac
  done <<'CASES'
pacman|xdotool|cmake||xdotool
dnf|Xvfb|cmake||xorg-x11-server-Xvfb
pacman|clang-format|cmake||clang
zypper|clang-tidy|cmake||clang
dnf|xprop|pc-5.5||xprop
pacman|xwininfo|cmake||xorg-xwininfo
dnf|shellcheck|cmake||ShellCheck
zypper|shfmt|cmake||shfmt
zypper|appstreamcli|cmake||AppStream
apt|rsvg-convert|cmake||librsvg2-bin
dnf|rsvg-convert|cmake||librsvg2-tools
pacman|cmake|cmake|play|cmake
dnf||none|play|raylib-devel
pacman||pc-5.0||raylib
apt|metacity|cmake||metacity
apt|shfmt|cmake||shfmt
apt|xmodmap|cmake||x11-xserver-utils
apt|lintian|cmake||lintian
apt|lintian|cmake|package|lintian
apt|weston|cmake||weston
dnf|weston|cmake||weston
apt|wayland-scanner|cmake|play|libwayland-dev
zypper|wayland-scanner|cmake||
CASES
}

# Before sudo may ask for a password, provisioning says what it installs and why.
sudo_refused() {
  CASE="sudo refused"
  make_path dnf xdotool cmake
  not_root
  provision test SUDO=refuse
  expect_status 1
  local refused="provision: error: sudo was refused: install these packages as root:"
  printf '%s\n' "provision: the test mode needs what this machine lacks:" "  CMake" "  xdotool" \
    "provision: installing with dnf, as root: cmake xdotool" "sudo: a password is required" \
    "${refused} dnf install -y cmake xdotool" | cmp -s - "${WORK}/out" \
    || fail "${CASE}: expected what is installed and why, then the refusal naming every package"
  expect_record "sudo -n true"
}

no_package_manager() {
  CASE="no package manager"
  make_path none xdotool cmake
  provision test
  expect_status 1
  if [[ "$(wc -l <"${WORK}/out")" != 1 ]] \
    || ! grep -q "missing: CMake; xdotool\. There is no apt, pacman, dnf or zypper" \
      "${WORK}/out"; then
    fail "${CASE}: expected one line naming CMake and xdotool"
  fi
}

provision_waits() {
  grep -q "another provisioning of this checkout is running: waiting for it to end" "${WORK}/out"
}

# A second provisioning of one checkout waits for the one under way (here this test, holding the
# lock), then goes on.
lock() {
  CASE="lock"
  make_path "pacman dnf"
  mkdir -p "${CHECKOUT}/.deps"
  exec 8>"${CHECKOUT}/.deps/.lock"
  flock 8
  start_provision test
  local deadline=$((SECONDS + 60))
  until provision_waits; do
    kill -0 "${PID}" 2>/dev/null || fail "${CASE}: it ended without waiting"
    [[ "${SECONDS}" -lt "${deadline}" ]] || fail "${CASE}: it never said that it waits"
    sleep 0.05
  done
  kill -0 "${PID}" 2>/dev/null || fail "${CASE}: it did not wait for the lock"
  exec 8>&-
  RC=0
  wait "${PID}" || RC=$?
  expect_status 0
  [[ "$(tail -n 1 "${WORK}/out")" == "${USING_CMAKE_PACKAGE}" ]] \
    || fail "${CASE}: it did not go on once the lock was free"
}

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
  kill "$1" 2>/dev/null || true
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
  at_exit stop_game "${game}"
  while kill -0 "${game}" 2>/dev/null; do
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

main() {
  only_if_may_install
  # The game that scripts/play starts needs a display.
  [[ -n "${DISPLAY:-}" ]] || exec "${ROOT}/scripts/with-display" bash "$0" "$@"
  make_scratch
  WORK=${SCRATCH}
  show_on_failure "provision said" "${WORK}/out"
  show_on_failure "recorded" "${WORK}/record"
  CHECKOUT="${WORK}/checkout"
  BIN="${WORK}/bin"
  mkdir -p "${CHECKOUT}/scripts"
  cp -r "${ROOT}"/scripts/{lib.sh,provision,provision-lib,fetch-raylib-sources,build-raylib} \
    "${CHECKOUT}/scripts/"

  # raylib as an installed CMake package, and as pkg-config files of two versions.
  mkdir -p "${WORK}/prefix/lib/cmake/raylib" "${WORK}/pc-5.5" "${WORK}/pc-5.0" "${WORK}/none"
  echo 'set(PACKAGE_VERSION "5.5")' >"${WORK}/prefix/lib/cmake/raylib/raylib-config-version.cmake"
  local v
  for v in 5.5 5.0; do
    printf 'Name: raylib\nDescription: raylib\nVersion: %s\nLibs: -lraylib\nCflags:\n' "${v}" \
      >"${WORK}/pc-${v}/raylib.pc"
  done

  everything_there
  one_thing_missing
  sudo_refused
  no_package_manager
  lock
  repair
  wayland_scanner_missing
  play
  echo "provision: ok"
}

main "$@"
