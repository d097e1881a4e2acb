#!/usr/bin/env bash
# Another client destroys the game's window (xdotool windowclose, XDestroyWindow). At the menu the
# game ends at once with one line on standard error, status 1. During a fight, the fight plays on
# at the terminal to its end (its output as always, no X error text), then the game ends the
# same way.
source "$(dirname "$0")/../lib.sh" "$1"

readonly SAID='combat_quorvel: the game window was destroyed by another program'

# expect_destroyed_end LABEL: status 1 and that one line on standard error.
expect_destroyed_end() {
  wait_exit
  expect_exit_status 1 "$1"
  printf '%s\n' "${SAID}" | cmp -s - "${WORK}/stderr" \
    || fail "$1: standard error: $(cat "${WORK}/stderr")"
}

main() {
  open_input
  start_game "${INPUT}"
  xdotool windowclose "${WIN}"
  expect_destroyed_end "destroyed at the menu"
  [[ ! -s "${WORK}/stdout" ]] || fail "at the menu: the game printed $(cat "${WORK}/stdout")"

  next_case
  open_input
  start_game "${INPUT}"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  xdotool windowclose "${WIN}"
  send 5 # no action: the fight ends after Arzkalin's turn of this pass
  expect_destroyed_end "destroyed during a fight"
  expect_ended_at_first_turn "destroyed during a fight"
  echo "destroyed window: ok"
}

main "$@"
