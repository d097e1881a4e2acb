#!/usr/bin/env bash
# With standard input closed, "Play" runs a fight that ends at the mage's first turn (after the
# rest of that pass), and the menu comes back. The button held down for a second starts one
# fight only: a press counts in the frame it goes down.
source "$(dirname "$0")/../lib.sh" "$1"

main() {
  start_game /dev/null
  xdotool mousemove --window "${WIN}" "${PLAY_BUTTON[@]}"
  xdotool mousedown 1
  sleep 1
  wait_menu
  xdotool mouseup 1
  sleep 0.3
  expect_ended_at_first_turn "end of input"
  quit_game
  echo "closed input: ok"
}

main "$@"
