#!/usr/bin/env bash
# A quick click counts where the button went down, not where the pointer is when the game looks:
# with the game stopped (a long frame), a quick click on Quit and the pointer moved onto Play,
# the game, continued, quits.
source "$(dirname "$0")/../lib.sh" "$1"

main() {
  open_input
  start_game "${INPUT}"
  kill -STOP "${GAME_PID}"
  click_quit quick
  xdotool mousemove --window "${WIN}" "${PLAY_BUTTON[@]}"
  kill -CONT "${GAME_PID}"
  wait_exit
  expect_exit_status 0 "a quick click on Quit"
  [[ "$(turns_shown)" == 0 ]] || fail "the click on Quit started a fight"
  echo "click where pressed: ok"
}

main "$@"
