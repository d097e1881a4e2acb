#!/usr/bin/env bash
# The menu without a mouse: Tab, Shift+Tab and the arrows move a focus among Play, Options and
# Quit, drawn only once a key has been used; Enter or Space presses the focused button. Keys
# pressed in the window during a fight are forgotten, as clicks are.
source "$(dirname "$0")/../lib.sh" "$1"

# ring_on BUTTON: the ring is drawn around that button (0 to 2), and around no other.
ring_on() {
  shot probe 2>/dev/null || return 1
  local button
  for button in 0 1 2; do
    if [[ "${button}" == "$1" ]]; then
      ring_drawn probe "${button}" || return 1
    else
      ! ring_drawn probe "${button}" || return 1
    fi
  done
}

# key_to BUTTON KEY...: presses the keys, then waits for the ring on that button.
key_to() {
  local button=$1 key
  shift
  for key in "$@"; do
    press_key "${key}"
  done
  wait_for "the focus on button ${button} after $*" ring_on "${button}"
}

main() {
  open_input
  start_game "${INPUT}"
  shot menu
  local ring
  for ring in "${FOCUS_RING_TOPS[@]}"; do
    expect_pixel menu 600 "${ring}" "${BLACK}"
  done
  key_to 0 Tab
  key_to 1 Down
  key_to 2 Right
  key_to 0 Tab # round the end
  key_to 2 shift+Tab
  key_to 1 Up
  key_to 0 Left
  press_key Return
  wait_turn 1 || fail "Enter on the focused Play started no fight"
  # In the fight's window: Space and Enter would press Play again, Tab would move the focus.
  press_key space
  press_key Tab
  press_key Return
  send 5
  wait_menu
  key_to 1 Tab # the focus was still on Play: nothing of the fight's keys was kept
  [[ "$(turns_shown)" == 1 ]] || fail "keys pressed during the fight started another one"
  key_to 2 Tab
  press_key space
  wait_exit
  expect_exit_status 0 "Space on the focused Quit"
  echo "keyboard: ok"
}

main "$@"
