#!/usr/bin/env bash
# The game builds against a static raylib installed with an external static GLFW, found by its
# CMake package and by its pkg-config file, and shows its menu; configure names that raylib for
# what it is. The raylib is the one provisioning built, copied as it is to a prefix of its own,
# as a checkout moved or copied with its .deps has it; where the system has its own raylib there
# is none, and the test is skipped (status 77).
# Usage: static_raylib_test.sh WORK_FOLDER
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

OUT= # the work folder

# configure CASE EXPECTED VAR=VALUE...: configures the game alone in that environment and checks
# that configure found raylib as EXPECTED says.
configure() {
  local name=$1 expected=$2 dir="${OUT}/$1"
  shift 2
  env "$@" cmake -S "${ROOT}" -B "${dir}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    >"${dir}.log" 2>&1 || fail "${name}: configure" "${dir}.log"
  grep -qF -- "-- raylib: ${expected}" "${dir}.log" \
    || fail "${name}: raylib was not found as ${expected}" "${dir}.log"
}

# build_game CASE EXPECTED VAR=VALUE...: configures as above, builds the game and runs the menu
# test on it.
build_game() {
  configure "$@"
  local dir="${OUT}/$1"
  cmake --build "${dir}" -j "$(nproc 2>/dev/null || echo 2)" --target combat_quorvel \
    >>"${dir}.log" 2>&1 || fail "$1: build" "${dir}.log"
  bash "${ROOT}/tests/e2e/x11/menu_test.sh" "${dir}/combat_quorvel" || fail "$1: the menu test"
}

main() {
  [[ $# == 1 ]] || usage_error "one work folder"
  OUT=$1
  local deps="${ROOT}/.deps/prefix"
  [[ -f "${deps}/.built" ]] || skip "no raylib in .deps: the system's raylib is used"
  rm -rf "${OUT}"
  mkdir -p "${OUT}"
  # As installed: with both kinds of files, and with pkg-config files only; each copied with no
  # path changed in it, since neither kind names the folder it was built in.
  local full="${OUT}/prefix" bare="${OUT}/prefix-pkg-config"
  cp -a "${deps}" "${full}"
  cp -a "${deps}" "${bare}"
  rm -r "${bare}/lib/cmake"

  local version
  version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' \
    "${deps}/lib/cmake/raylib/raylib-config-version.cmake")
  # Nothing else may be found: no other CMake package, no other pkg-config file.
  local none="${OUT}/none"
  mkdir -p "${none}"
  build_game cmake-package "installed CMake package ${version}" CMAKE_PREFIX_PATH="${full}" \
    PKG_CONFIG_LIBDIR="${none}"
  build_game pkg-config "installed pkg-config package ${version}" CMAKE_PREFIX_PATH="${none}" \
    PKG_CONFIG_LIBDIR="${bare}/lib/pkgconfig"
  # The checkout's own raylib, however it is pointed at, is named as such.
  configure deps-cmake-package "${version} built into ${deps} (CMake package)" \
    CMAKE_PREFIX_PATH="${deps}"
  configure deps-pkg-config "${version} built into ${deps} (pkg-config package)" \
    CMAKE_PREFIX_PATH="${none}" PKG_CONFIG_PATH="${deps}/lib/pkgconfig"
  echo "static raylib: ok"
}

main "$@"
