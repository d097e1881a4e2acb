#!/usr/bin/env bash
# Clicks on the window while a fight waits are no clicks on the menu: neither those the game saw
# during the wait nor those still queued when the fight ends (the game stopped meanwhile) start
# another fight once the menu is back.
source "$(dirname "$0")/../lib.sh" "$1"

main() {
  open_input
  start_game "${INPUT}"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  click_play quick # seen during the wait
  click_play
  kill -STOP "${GAME_PID}"
  click_play quick # queued until the fight is over
  send 5
  kill -CONT "${GAME_PID}"
  wait_menu
  # Had a click started a fight, the game would not end.
  quit_game
  [[ "$(turns_shown)" == 1 ]] \
    || fail "$(turns_shown) turns: a click during the fight started another"
  echo "clicks during a fight: ok"
}

main "$@"
