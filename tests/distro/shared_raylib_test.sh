#!/usr/bin/env bash
# The game built on a raylib as the distributions ship it, a shared library:
#   shared          loading a shared GLFW (Debian, Arch): the game finds that GLFW at run time and
#                   hooks into it, as on its own static raylib;
#   shared-bundled  with GLFW compiled in and hidden (Fedora, openSUSE): the game watches its
#                   window and takes its presses through a display connection of its own
#                   instead. Its F12 cannot be kept from raylib, and the game gives its window
#                   the desktop's scale itself (that raylib draws a window it scales out of
#                   place).
# Without TEST: builds that raylib (kept in .deps by its recipe) and the game on it, and checks
# how the game reaches raylib and GLFW. With TEST (x11/menu, for e2e/x11/menu_test.sh): runs that
# end-to-end test on the game built, as tests/CMakeLists.txt lists them for each kind.
# scripts/build-raylib builds that raylib from the sources that provisioning fetched; where the
# system has its own raylib there are none, and the test is skipped (status 77), as are the
# end-to-end tests then.
# Usage: shared_raylib_test.sh KIND WORK_FOLDER [TEST]
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

# build_game PREFIX WORK: configures the game on the raylib in PREFIX and builds it.
# The work folder outlives a run: raylib is named, or its cache would keep the raylib that an
# earlier run found elsewhere.
build_game() {
  cmake -S "${ROOT}" -B "$2/game" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DCMAKE_PREFIX_PATH="$1" -Draylib_DIR="$1/lib/cmake/raylib" >"$2/game.log" 2>&1 \
    || fail "configuring the game" "$2/game.log"
  if ! grep -q 'raylib: installed CMake package' "$2/game.log" \
    || ! grep -q 'raylib: its GLFW is looked up at run time' "$2/game.log"; then
    fail "the shared raylib was not the one used, or its GLFW not looked up at run time" \
      "$2/game.log"
  fi
  cmake --build "$2/game" -j "$(nproc 2>/dev/null || echo 2)" >>"$2/game.log" 2>&1 \
    || fail "building the game" "$2/game.log"
}

# build KIND WORK: the kind's raylib and the game on it, which WORK/built then names.
build() {
  local kind=$1 work=$2
  mkdir -p "${work}"
  rm -f "${work}/built"
  # Kept in .deps by its recipe, as the game's own static raylib is: built once, not at every run.
  local prefix="${ROOT}/.deps/${kind}" status=0
  "${ROOT}/scripts/build-raylib" "${kind}" "${prefix}" || status=$?
  [[ "${status}" == 0 ]] || exit "${status}"
  # A private prefix, found by CMAKE_PREFIX_PATH alone: its raylib finds what it loads beside it,
  # and the game its raylib, with no LD_LIBRARY_PATH for the build's tools nor for the game.
  unset LD_LIBRARY_PATH
  # shellcheck disable=SC2016 # the loader's own $ORIGIN, as readelf shows it
  readelf -d "${prefix}/lib/libraylib.so" | grep -q 'RUNPATH.*\[\$ORIGIN\]' \
    || fail "the shared raylib does not find its own libraries beside it"

  build_game "${prefix}" "${work}"
  local game="${work}/game/combat_quorvel"
  readelf -d "${game}" | grep -q 'NEEDED.*libraylib\.so' \
    || fail "the game does not load a shared raylib"
  ! readelf -d "${game}" | grep -q 'NEEDED.*libglfw' \
    || fail "the game links a GLFW of its own instead of raylib's"
  if [[ "${kind}" == shared-bundled ]]; then
    ! nm -D --defined-only "${prefix}/lib/libraylib.so" | grep -q ' glfw' \
      || fail "the bundled raylib shows GLFW's functions"
  fi
  echo "${game}" >"${work}/built"
  echo "${kind} raylib: built"
}

# run_test WORK TEST: that end-to-end test on the game that build made; skipped where none was.
run_test() {
  [[ -s "$1/built" ]] || skip "no game was built on this raylib"
  unset LD_LIBRARY_PATH
  exec bash "${ROOT}/tests/e2e/$2_test.sh" "$(<"$1/built")"
}

main() {
  [[ $# == 2 || $# == 3 ]] || usage_error "a kind, a work folder and perhaps a test"
  case "$1" in
    shared | shared-bundled) ;;
    *) usage_error "no raylib of kind '$1'" ;;
  esac
  if [[ $# == 3 ]]; then
    run_test "$2" "$3"
  else
    build "$1" "$2"
  fi
}

main "$@"
