#!/usr/bin/env bash
# A window manager pings a window (_NET_WM_PING) to tell a live game from a hung one: the game
# answers within 2 s at the menu and while the fight waits at the terminal for an action, a
# direction code and a target. The pings change nothing at the console: Bubble on Emplialin,
# then 5 at the next turn, gives the fight's usual transcript.
source "$(dirname "$0")/../lib.sh" "$1"

# expect_ping_answered WHERE
expect_ping_answered() {
  "${PING_WINDOW}" "${WIN}" 2 || fail "no answer to a ping $1"
}

# The game's thread asleep again after the line just sent woke it: it waits for the next one.
game_asleep() {
  [[ "$(sed 's/.*) //' "/proc/${GAME_PID}/stat" | cut -d' ' -f1)" == S ]]
}

# send_and_wait WHAT LINE...
send_and_wait() {
  local what=$1
  shift
  send "$@"
  wait_for "${what}" game_asleep
}

target_list_shown() {
  grep -qx '2, Coindithaï' "${WORK}/stdout"
}

main() {
  [[ -x "${PING_WINDOW:-}" ]] || fail "PING_WINDOW names no program"
  open_input
  start_game "${INPUT}"
  expect_ping_answered "at the menu"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  expect_ping_answered "at the wait for an action"
  send_and_wait "the wait for a direction code" 2
  expect_ping_answered "at the wait for a direction code"
  send 0 0 0 0 # Bubble, aimed at one enemy
  wait_for "the list of targets" target_list_shown
  wait_for "the wait for a target" game_asleep
  expect_ping_answered "at the wait for a target"
  send 0
  wait_turn 2 || fail "the fight ended before its second turn"
  send 5
  wait_menu
  expect_ping_answered "at the menu after the fight"
  quit_game

  local expected="${E2E_DIR}/bubble_then_5.txt"
  # Up to Arzkalin's turn nothing is left to chance; after it, the shape of the fight is the same.
  head -n 52 "${WORK}/stdout" | cmp -s - <(head -n 52 "${expected}") \
    || fail "the first turn and the cast differ: $(head -n 52 "${WORK}/stdout" \
      | diff - <(head -n 52 "${expected}"))"
  cmp -s <(chance_masked "${WORK}/stdout") <(chance_masked "${expected}") \
    || fail "the fight's transcript differs: $(diff <(chance_masked "${WORK}/stdout") \
      <(chance_masked "${expected}"))"
  echo "ping: ok"
}

main "$@"
