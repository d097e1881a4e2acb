#!/usr/bin/env bash
# A close request (Escape) ends the game with status 0.
source "$(dirname "$0")/../lib.sh" "$1"

main() {
  start_game
  press_key Escape
  wait_exit
  expect_exit_status 0 "Escape"
  echo "close: ok"
}

main "$@"
