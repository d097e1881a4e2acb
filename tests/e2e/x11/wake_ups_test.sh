#!/usr/bin/env bash
# On X11, the game sleeps until something happens: at the idle menu and in a fight's wait at the
# terminal its threads do not wake at all, however long nothing comes.
source "$(dirname "$0")/../lib.sh" "$1"

main() {
  open_input
  start_game "${INPUT}"
  # The pointer off the window: nothing the server sends the game is news to it.
  xdotool mousemove 0 0
  expect_asleep "at the menu"
  click_play
  xdotool mousemove 0 0
  wait_turn 1 || fail "the fight ended before its first turn"
  expect_asleep "in a fight's wait"
  send 5
  wait_menu
  quit_game "Quit after the wake-ups"
  echo "x11 wake-ups: ok"
}

main "$@"
