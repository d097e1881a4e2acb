#!/usr/bin/env bash
# The game configured as packagers and other projects configure it: with BUILD_TESTING off, it
# needs neither GoogleTest nor Google Benchmark and registers no test; a build that names no type
# gets one in its cache, unless a multi-configuration generator chooses; and built inside another
# project (add_subdirectory), it installs the very files that the game built alone installs.
# Usage: configure_test.sh WORK_FOLDER BUILD_FOLDER   (BUILD_FOLDER: this checkout's own build)
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

# A REQUIRED find_package of a disabled package fails the configure, so neither may be looked for.
readonly WITHOUT_TEST_LIBRARIES=(
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
)

# cached DIR NAME: the value of NAME in DIR's cache, empty when it has none.
cached() {
  sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"
}

# tests_registered DIR: how many tests ctest finds in DIR.
tests_registered() {
  ctest --test-dir "$1" -N | sed -n 's/^Total Tests: //p'
}

# configure CASE TYPE CMAKE_OPTIONS...: configures the game alone with BUILD_TESTING off and no
# test library to be found; TYPE is the build type expected in the cache.
configure() {
  local name=$1 type=$2 dir="${out}/$1"
  shift 2
  cmake -S "${root}" -B "${dir}" -DBUILD_TESTING=OFF "${WITHOUT_TEST_LIBRARIES[@]}" "$@" \
    >"${dir}.log" 2>&1 || fail "${name}: configure" "${dir}.log"
  [[ $(cached "${dir}" CMAKE_BUILD_TYPE) == "${type}" ]] \
    || fail "${name}: build type '$(cached "${dir}" CMAKE_BUILD_TYPE)', not '${type}'"
  [[ $(tests_registered "${dir}") == 0 ]] \
    || fail "${name}: tests registered with BUILD_TESTING off"
}

# subproject: a project of its own that builds the game by add_subdirectory, with BUILD_TESTING off
# and no build type, which the game leaves to that project. Built and installed, it gives the same
# files as this checkout's own build, and a game that runs.
subproject() {
  local parent="${out}/parent" build="${out}/parent-build"
  mkdir -p "${parent}"
  cat >"${parent}/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(parent LANGUAGES C CXX)
include(CTest)
add_subdirectory("${QUORVEL_ROOT}" combat_quorvel)
EOF
  cmake -S "${parent}" -B "${build}" -DQUORVEL_ROOT="${root}" -DBUILD_TESTING=OFF \
    "${WITHOUT_TEST_LIBRARIES[@]}" >"${build}.log" 2>&1 \
    || fail "subproject: configure" "${build}.log"
  [[ -z $(cached "${build}" CMAKE_BUILD_TYPE) ]] \
    || fail "subproject: the game chose the build type"
  [[ $(tests_registered "${build}") == 0 ]] \
    || fail "subproject: tests registered with BUILD_TESTING off"
  cmake --build "${build}" -j "$(nproc 2>/dev/null || echo 2)" >>"${build}.log" 2>&1 \
    || fail "subproject: build" "${build}.log"
  cmake --install "${build}" --prefix "${out}/installed" >>"${build}.log" 2>&1 \
    || fail "subproject: install" "${build}.log"
  cmake --install "${own_build}" --prefix "${out}/installed-alone" >"${out}/alone.log" 2>&1 \
    || fail "subproject: install of the game built alone" "${out}/alone.log"
  diff <(cd "${out}/installed-alone" && find . | sort) \
    <(cd "${out}/installed" && find . | sort) \
    || fail "subproject: not the files of the game built alone"
  [[ $("${out}/installed/bin/combat_quorvel" --version) == "Combat Quorvel "* ]] \
    || fail "subproject: the installed game does not run"
}

main() {
  root=${ROOT}
  out=$1
  own_build=$2
  rm -rf "${out}"
  mkdir -p "${out}"

  # The premise: with its tests on, the game does look for GoogleTest, and fails without it.
  cmake -S "${root}" -B "${out}/tests-on" -DBUILD_TESTING=ON "${WITHOUT_TEST_LIBRARIES[@]}" \
    >"${out}/tests-on.log" 2>&1 \
    && fail "tests on: configured without GoogleTest" "${out}/tests-on.log"
  grep -q GTest "${out}/tests-on.log" \
    || fail "tests on: failed, but not for GoogleTest" "${out}/tests-on.log"

  configure no-type RelWithDebInfo
  configure debug Debug -DCMAKE_BUILD_TYPE=Debug
  if command -v ninja >/dev/null 2>&1; then
    configure multi-config "" -G "Ninja Multi-Config"
  fi
  subproject
  echo "configure: ok"
}

main "$@"
