#!/usr/bin/env bash
# The game built on a raylib as the distributions ship it, a shared library that loads a shared
# GLFW, finds that GLFW at run time: quick clicks and close requests made during a fight work
# there too. raylib and GLFW are built shared from the sources that provisioning fetched; where
# the system has its own raylib there are none, and the test is skipped (status 77).
# Usage: test_shared_raylib.sh WORK_FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1
src="$root/.deps/src"
if [ ! -d "$src/raylib" ] || [ ! -d "$src/glfw3" ]; then
    echo "no raylib or GLFW sources in .deps/src: the system's raylib is used; skipped"
    exit 77
fi
prefix="$out/prefix"
mkdir -p "$prefix"
jobs=$(nproc 2>/dev/null || echo 2)

# fail MESSAGE [LOG]: shows the log, then the message, and fails.
fail() {
    [ -z "${2:-}" ] || cat "$2" >&2
    echo "FAIL: $1" >&2
    exit 1
}

# build NAME SOURCE CMAKE_OPTIONS...: a shared library into the prefix, once.
build() {
    local name=$1 source=$2
    shift 2
    [ ! -f "$prefix/.$name" ] || return 0
    cmake -S "$source" -B "$out/$name" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=ON "$@" >"$out/$name.log" 2>&1 &&
        cmake --build "$out/$name" -j "$jobs" >>"$out/$name.log" 2>&1 &&
        cmake --install "$out/$name" >>"$out/$name.log" 2>&1 || fail "building a shared $name" "$out/$name.log"
    touch "$prefix/.$name"
}
build glfw "$src/glfw3" -DGLFW_BUILD_WAYLAND=OFF -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF \
    -DGLFW_BUILD_DOCS=OFF
build raylib "$src/raylib" -DPLATFORM=Desktop -DUSE_EXTERNAL_GLFW=ON -DBUILD_EXAMPLES=OFF \
    -DOpenGL_GL_PREFERENCE=GLVND
# As on a distribution, the libraries are found by the loader's path rather than by the game.
export LD_LIBRARY_PATH="$prefix/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"

cmake -S "$root" -B "$out/game" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_TESTS=OFF \
    -DCMAKE_PREFIX_PATH="$prefix" >"$out/game.log" 2>&1 || fail "configuring the game" "$out/game.log"
grep -q "raylib: installed CMake package" "$out/game.log" &&
    grep -q 'raylib: its GLFW is looked up at run time' "$out/game.log" ||
    fail "the shared raylib was not the one used, or its GLFW not looked up at run time" "$out/game.log"
cmake --build "$out/game" -j "$jobs" >>"$out/game.log" 2>&1 || fail "building the game" "$out/game.log"
game="$out/game/combat_quorvel"
readelf -d "$game" | grep -q 'NEEDED.*libraylib\.so' || fail "the game does not load a shared raylib"
! readelf -d "$game" | grep -q 'NEEDED.*libglfw' || fail "the game links a GLFW of its own instead of raylib's"

for test in quick_click close_during_fight; do
    bash "$root/tests/e2e/test_$test.sh" "$game"
done
echo "shared raylib: ok"
