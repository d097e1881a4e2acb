#!/usr/bin/env bash
# A press and release within one frame (xdotool click) counts, exactly once: ten quick clicks on
# "Play" start ten fights; quick clicks on "Options" or outside do nothing; one on "Quit" ends.
source "$(dirname "$0")/../lib.sh" "$1"

# The menu stays on screen until the game has seen the click: wait for the fight's own turn.
wait_fight_turn() {
  wait_for "the fight that quick click $1 on Play starts" turn_reached "$1"
}

main() {
  open_input
  start_game "${INPUT}"
  shot menu
  local fight
  for fight in $(seq 10); do
    click_play quick
    wait_fight_turn "${fight}"
    send 5
    wait_menu
  done
  click_options quick
  click 100 100 quick # nowhere
  expect_running "after quick clicks on Options and outside"
  shot after
  same_shots menu after
  [[ "$(turns_shown)" == 10 ]] || fail "ten quick clicks started $(turns_shown) fights"

  click_quit quick
  wait_exit
  expect_exit_status 0 "quick click on Quit"
  echo "quick click: ok"
}

main "$@"
