#!/usr/bin/env bash
# The game's own raylib leaves out screen capture: F12 must not write screenshot files into the
# folder the game was started from. raylib names them "screenshot%03i.png" where it takes them,
# so the game linked with that raylib holds no such name. A game that loads a shared raylib (the
# system's own) is not ours to check: skipped (status 77).
# Usage: no_screen_capture_test.sh GAME
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

main() {
  [[ $# == 1 ]] || usage_error "one game"
  local game=$1
  if readelf -d "${game}" | grep -q 'NEEDED.*libraylib\.so'; then
    skip "the game loads a shared raylib, the system's own"
  fi
  ! grep -aq 'screenshot%03i' "${game}" || fail "the game's raylib takes screenshots on F12"
  echo "no screen capture: ok"
}

main "$@"
