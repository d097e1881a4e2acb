#!/usr/bin/env bash
# Input already in hand is read without waiting for more: a whole casting typed on one line casts
# at once. Input that never holds a line break (/dev/zero) ends each fight at its first turn, as
# the end of input does, and Quit still works.
source "$(dirname "$0")/../lib.sh" "$1"

main() {
  open_input
  start_game "${INPUT}"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  send "2 0 1 0" # cast, then Fire Ball's combination, on one line
  wait_turn 2 || fail "the fight ended after the casting"
  sed -n 47p "${WORK}/stdout" | grep -qx 'Ostrevin le dieu casts Fire Ball' \
    || fail "the casting on one line: $(sed -n 47p "${WORK}/stdout")"
  send 5
  wait_menu
  quit_game "a casting on one line"
  next_case

  start_game /dev/zero
  local fight line
  for fight in 1 2 3; do
    click_play
    wait_for "fight ${fight}" turn_reached "${fight}"
    wait_menu
  done
  quit_game "/dev/zero"
  # Each fight: its first turn's 46 lines, then the rest of that pass (Arzkalin's turn, his cast).
  [[ "$(wc -l <"${WORK}/stdout")" == $((3 * 48)) ]] \
    || fail "/dev/zero: $(wc -l <"${WORK}/stdout") lines"
  for line in 47 95 143; do
    [[ "$(sed -n "${line}p" "${WORK}/stdout")" == "Arzkalin's turn" ]] \
      || fail "/dev/zero: line ${line} is not the end of a fight's first pass"
  done
  echo "buffered input: ok"
}

main "$@"
