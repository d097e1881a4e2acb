#!/usr/bin/env bash
# The game started with one of its standard streams closed, as `combat_quorvel >&-` does: the
# display connection must not take the free descriptor. With standard output closed a fight
# (1, then 5) and Quit end normally; with standard input closed the fight ends at its first turn,
# as at the end of input; with standard error closed nothing changes.
source "$(dirname "$0")/../lib.sh" "$1"

readonly REAL_GAME=${GAME}

# closing STREAM REDIRECTION: the game behind a wrapper that closes one descriptor.
closing() {
  wrap_game "$1" "\"${REAL_GAME}\" $2"
}

menu_left() {
  ! menu_shown
}

wait_combat_screen() {
  wait_for "fight's screen" menu_left
}

lines_written() {
  [[ "$(wc -l <"${WORK}/stdout")" -ge "$1" ]]
}

# wait_lines N: the game has written N lines.
wait_lines() {
  wait_for "$1 lines of output" lines_written "$1"
}

# fight_and_quit LABEL: a fight of two turns (the spell book, then no action), then Quit.
fight_and_quit() {
  open_input
  start_game "${INPUT}"
  click_play
  wait_combat_screen
  send 1 5
  wait_menu
  quit_game "$1"
}

main() {
  closing stdout '>&-'
  fight_and_quit "standard output closed"
  next_case

  closing stderr '2>&-'
  fight_and_quit "standard error closed"
  grep -qx 'Ostrevin le dieu' "${WORK}/stdout" \
    || fail "standard error closed: no fight on standard output"
  [[ "$(turns_shown)" == 2 ]] || fail "standard error closed: $(turns_shown) turns instead of 2"
  next_case

  closing stdin '<&-'
  start_game
  click_play
  wait_lines 48
  wait_menu
  expect_ended_at_first_turn "standard input closed"
  quit_game "standard input closed"
  echo "closed streams: ok"
}

main "$@"
