#!/usr/bin/env bash
# scripts/provision where apt and dpkg are absent: run with a PATH of this machine's tools less the
# package managers, plus stand-ins for pacman, dnf, zypper, apt, sudo and id that record how they
# are called. raylib is given on purpose (a CMake package or pkg-config file in a temp folder, or
# the game's own build from the sources in .deps), never found by chance. It may install packages
# on this machine: only when asked to (the test command asks).
# Usage: provision_test.sh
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

# shellcheck source=stand_ins.sh
source "$(dirname "$0")/stand_ins.sh"
# shellcheck source=messages.sh
source "$(dirname "$0")/messages.sh"
# shellcheck source=builds.sh
source "$(dirname "$0")/builds.sh"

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
    kept_alive "${PID}" || fail "${CASE}: it ended without waiting"
    [[ "${SECONDS}" -lt "${deadline}" ]] || fail "${CASE}: it never said that it waits"
    sleep 0.05
  done
  kept_alive "${PID}" || fail "${CASE}: it did not wait for the lock"
  exec 8>&-
  RC=0
  wait "${PID}" || RC=$?
  expect_status 0
  [[ "$(tail -n 1 "${WORK}/out")" == "${USING_CMAKE_PACKAGE}" ]] \
    || fail "${CASE}: it did not go on once the lock was free"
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
  without_root
  archive_unreached
  no_package_manager
  lock
  repair
  wayland_scanner_missing
  play
  echo "provision: ok"
}

main "$@"
