#!/usr/bin/env bash
# scripts/provision where apt and dpkg are absent: run with a PATH of this machine's tools less the
# package managers, plus stand-ins for pacman, dnf, zypper, apt, sudo and id that record how they
# are called. raylib is given on purpose (a CMake package or pkg-config file in a temp folder, or
# the game's own build from the sources in .deps), never found by chance.
set -euo pipefail
# It may install packages on this machine: only when asked to (the test command asks).
if [ "${QUORVEL_MAY_INSTALL:-}" != 1 ]; then
  echo "may install packages: skipped (QUORVEL_MAY_INSTALL=1 runs it)"
  exit 77
fi
src=$(cd "$(dirname "$0")/../.." && pwd)
# The game that scripts/play starts needs a display.
[ -n "${DISPLAY:-}" ] || exec "$src/scripts/with-display" bash "$0" "$@"
work=$(mktemp -d)
game=
cleanup() {
  if [ -n "$game" ]; then
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ ! -s "$work/out" ] || { echo "--- provision said:" >&2; cat "$work/out" >&2; }
  [ ! -s "$work/record" ] || { echo "--- recorded:" >&2; cat "$work/record" >&2; }
  exit 1
}

checkout="$work/checkout"
mkdir -p "$checkout/scripts"
cp "$src"/scripts/{lib.sh,provision,fetch-raylib-sources,build-raylib} "$checkout/scripts/"

# raylib as an installed CMake package, and as pkg-config files of two versions.
mkdir -p "$work/prefix/lib/cmake/raylib" "$work/pc-5.5" "$work/pc-5.0" "$work/none"
echo 'set(PACKAGE_VERSION "5.5")' >"$work/prefix/lib/cmake/raylib/raylib-config-version.cmake"
for v in 5.5 5.0; do
  printf 'Name: raylib\nDescription: raylib\nVersion: %s\nLibs: -lraylib\nCflags:\n' "$v" >"$work/pc-$v/raylib.pc"
done

bin="$work/bin"
# stand_in NAME LINE...: a script in place of a tool (never written through the tool's link).
stand_in() {
  local name=$1
  shift
  rm -f "${bin:?}/$name"
  printf '%s\n' '#!/bin/bash' "$@" >"$bin/$name"
  chmod +x "$bin/$name"
}
# shellcheck disable=SC2016 # the stand-ins' own code, expanded when they run
# make_path MANAGERS LEFT-OUT...: the stand-in PATH with those package managers ("none" for none)
# and without the tools left out.
make_path() {
  local managers=$1 m
  shift
  rm -rf "$bin" && mkdir -p "$bin"
  ln -sf /usr/sbin/* /usr/bin/* "$bin"/
  rm -f "$bin"/apt* "$bin"/dpkg* "$bin"/{sudo,su,pacman,dnf,yum,zypper}
  for m in "$@"; do rm -f "${bin:?}/$m"; done
  for m in $managers; do
    [ "$m" != none ] || continue
    [ "$m" != apt ] || m=apt-get
    # Records its arguments, then "installs" by running ON_INSTALL.
    stand_in "$m" "echo \"$m \$*\" >>\"\$RECORD\"" 'eval "${ON_INSTALL:-}"'
  done
  if [ "$managers" = apt ]; then
    # dpkg knows every package but those in UNINSTALLED; its packaging tools are there.
    ln -s /usr/bin/dpkg-deb /usr/bin/dpkg-shlibdeps "$bin"/
    stand_in dpkg-query '[[ " $UNINSTALLED " == *" ${!#} "* ]] || printf "install ok installed"'
  fi
  stand_in sudo 'echo "sudo $*" >>"$RECORD"' \
    '[ "${SUDO:-}" != refuse ] || { echo "sudo: a password is required" >&2; exit 1; }' \
    'while [[ $1 == -* ]]; do shift; done' 'exec "$@"'
}
not_root() { stand_in id 'echo 1000'; }

# start_provision MODE [VAR=value...]: starts it in that environment alone, output in out, pid in
# pid; without the lock this test may hold on fd 8.
start_provision() {
  : >"$work/record"
  local mode=$1
  shift
  env -i HOME="$work" PATH="$bin" RECORD="$work/record" CMAKE_PREFIX_PATH="$work/prefix" \
    QUORVEL_PREFIXES="$work/none" PKG_CONFIG_LIBDIR="$work/none" "$@" \
    bash "$checkout/scripts/provision" "$mode" </dev/null >"$work/out" 2>&1 8>&- &
  pid=$!
}
# provision MODE [VAR=value...]: runs it to its end; status in rc.
provision() {
  start_provision "$@"
  rc=0
  wait "$pid" || rc=$?
}
expect_record() {
  [ "$(cat "$work/record")" = "$1" ] || fail "$case: expected the stand-ins to record '$1'"
}

# Everything there, not root: no package manager and no sudo is asked.
case="everything there"
make_path "pacman dnf"
not_root
provision test
[ "$rc" = 0 ] || fail "$case: status $rc"
expect_record ""
[ "$(cat "$work/out")" = "provision: using the installed raylib 5.5 (CMake package)" ] ||
  fail "$case: unexpected output"

# One thing missing: only its package is asked for, and once "installed" provisioning succeeds.
# raylib comes from the CMake package, a pkg-config file of 5.5, none, or one of 5.0; where it is
# what is missing, the install puts a pkg-config file of 5.5 in place.
# manager | left out | raylib | mode (test by default) | asked
while IFS='|' read -r manager left raylib mode asked; do
  case="$manager without ${left:-raylib}${mode:+ (for $mode)}"
  # shellcheck disable=SC2086 # no tool, or one
  make_path "$manager" $left
  settings=(ON_INSTALL="ln -sf /usr/bin/$left $bin/$left")
  rm -rf "$work/pc" && mkdir "$work/pc"
  case $raylib in
    cmake) ;;
    pc-5.5) settings+=(CMAKE_PREFIX_PATH="$work/none" PKG_CONFIG_LIBDIR="$work/pc-5.5") ;;
    *)
      [ "$raylib" = none ] || cp "$work/$raylib/raylib.pc" "$work/pc/"
      settings+=(CMAKE_PREFIX_PATH="$work/none" PKG_CONFIG_LIBDIR="$work/pc" ON_INSTALL="cp $work/pc-5.5/raylib.pc $work/pc/")
      ;;
  esac
  provision "${mode:-test}" "${settings[@]}" UNINSTALLED="$asked"
  [ "$rc" = 0 ] || fail "$case: status $rc"
  case $manager in
    # A fresh Arch has empty package databases: they are synced, with the system, first.
    pacman) expect_record "pacman -Syu --needed --noconfirm $asked" ;;
    dnf) expect_record "dnf install -y $asked" ;;
    zypper) expect_record "zypper --non-interactive install $asked" ;;
    apt) expect_record "apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $asked" ;;
  esac
done <<'CASES'
pacman|xdotool|cmake||xdotool
dnf|Xvfb|cmake||xorg-x11-server-Xvfb
pacman|clang-format|cmake||clang
zypper|clang-tidy|cmake||clang
dnf|xprop|pc-5.5||xprop
pacman|xwininfo|cmake||xorg-xwininfo
dnf|shellcheck|cmake||ShellCheck
zypper|appstreamcli|cmake||AppStream
pacman|cmake|cmake|play|cmake
dnf||none|play|raylib-devel
pacman||pc-5.0||raylib
apt|metacity|cmake||metacity
apt|lintian|cmake||lintian
apt|lintian|cmake|package|lintian
CASES

# Before sudo may ask for a password, provisioning says what it installs and why.
case="sudo refused"
make_path dnf xdotool cmake
not_root
provision test SUDO=refuse
[ "$rc" = 1 ] || fail "$case: status $rc"
[ "$(cat "$work/out")" = "provision: the test mode needs what this machine lacks: CMake; xdotool
provision: installing with dnf, as root: cmake xdotool
sudo: a password is required
provision: error: sudo was refused: install these packages as root: dnf install -y cmake xdotool" ] ||
  fail "$case: expected what is installed and why, then the refusal naming every package"
expect_record "sudo -n true"

case="no package manager"
make_path none xdotool cmake
provision test
[ "$rc" = 1 ] || fail "$case: status $rc"
if [ "$(wc -l <"$work/out")" != 1 ] ||
  ! grep -q "missing: CMake; xdotool\. There is no apt, pacman, dnf or zypper" "$work/out"; then
  fail "$case: expected one line naming CMake and xdotool"
fi

# A second provisioning of one checkout waits for the one under way (here this test, holding the
# lock), then goes on.
case="lock"
make_path "pacman dnf"
mkdir -p "$checkout/.deps"
exec 8>"$checkout/.deps/.lock"
flock 8
start_provision test
deadline=$((SECONDS + 60))
until grep -q "another provisioning of this checkout is running: waiting for it to end" "$work/out"; do
  kill -0 "$pid" 2>/dev/null || fail "$case: it ended without waiting"
  [ "$SECONDS" -lt "$deadline" ] || fail "$case: it never said that it waits"
  sleep 0.05
done
kill -0 "$pid" 2>/dev/null || fail "$case: it did not wait for the lock"
exec 8>&-
rc=0
wait "$pid" || rc=$?
[ "$rc" = 0 ] || fail "$case: status $rc"
[ "$(tail -n 1 "$work/out")" = "provision: using the installed raylib 5.5 (CMake package)" ] ||
  fail "$case: it did not go on once the lock was free"

# A .deps whose stamp says built, over an earlier recipe or with a file missing, is built again
# from the sources' tarballs; of an earlier provisioning's files, .deps keeps only those.
deps="$checkout/.deps"
tarballs=("$src"/.deps/src/raylib_*.orig.tar.* "$src"/.deps/src/glfw3_*.orig.tar.*)
if [ -f "${tarballs[0]}" ] && [ -f "${tarballs[1]}" ]; then
  mkdir -p "$deps/src/raylib" "$deps/apt/lists" "$deps/prefix"
  touch "$deps/src/raylib_6.0+ds-2.dsc" "$deps/apt/lists/deb.debian.org_Sources"
  cp "${tarballs[@]}" "$deps/src/"
  for broken in "an earlier recipe" "a missing CMake file"; do
    case="repair of $broken"
    case $broken in
      *recipe) printf 'glfw 3.4.0\nraylib from raylib_6.0+ds-2.dsc\n' >"$deps/prefix/.built" ;;
      *file) rm "$deps/prefix/lib/cmake/raylib/raylib-config.cmake" ;;
    esac
    make_path apt
    provision play CMAKE_PREFIX_PATH="$work/none"
    [ "$rc" = 0 ] || fail "$case: status $rc"
    expect_record ""
    grep -q "building it again" "$work/out" || fail "$case: not built again"
    for f in lib/libraylib.a lib/cmake/raylib/raylib-config.cmake; do
      [ -f "$deps/prefix/$f" ] || fail "$case: no $f in .deps/prefix"
    done
  done
  left=$(find "$deps" -mindepth 1 ! -path "$deps/prefix*" ! -name .lock ! -path "$deps/src" ! -name '*.orig.tar.*')
  [ -z "$left" ] || fail "$case: .deps still holds $left"
fi

# scripts/play with everything there builds the game alone and starts it: its window opens.
case="play"
make_path "pacman dnf"
cp -r "$src/CMakeLists.txt" "$src/cmake" "$src/src" "$src/data" "$checkout/"
cp "$src/scripts/play" "$src/scripts/build" "$checkout/scripts/"
settings=()
if [ ! -f "$deps/prefix/.built" ]; then
  # raylib is the system's own: let it be found.
  settings=(QUORVEL_PREFIXES="/usr/local /usr" PKG_CONFIG_LIBDIR=/usr/lib/pkgconfig:/usr/share/pkgconfig)
fi
: >"$work/record"
env -i HOME="$work" PATH="$bin" RECORD="$work/record" DISPLAY="$DISPLAY" \
  CMAKE_PREFIX_PATH="$work/none" QUORVEL_PREFIXES="$work/none" PKG_CONFIG_LIBDIR="$work/none" "${settings[@]}" \
  bash "$checkout/scripts/play" </dev/null >"$work/stdout" 2>"$work/out" &
game=$!
win=
while kill -0 "$game" 2>/dev/null; do
  win=$(xdotool search --all --pid "$game" --name '^Combat Quorvel$' 2>/dev/null | head -n 1 || true)
  [ -z "$win" ] || break
  sleep 0.2
done
[ -n "$win" ] || fail "$case: the game ended before its window opened"
expect_record ""
[ "$(cat "$work/out")" = "Building the game…" ] || fail "$case: more than one line on standard error"
grep -qx 'QUORVEL_TESTS:BOOL=OFF' "$checkout/build/CMakeCache.txt" || fail "$case: the tests were configured"
echo "provision: ok"
