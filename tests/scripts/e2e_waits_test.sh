#!/usr/bin/env bash
# The end-to-end tests' waits on the game (tests/e2e/game.sh), with a stand-in for the game: a
# wait for what the game does just before it ends passes; a game that ends unasked fails the
# wait, saying how it ended and whether its display server had gone first, killed from outside.
# shellcheck disable=SC2016 # the commands run from outside expand their own arguments
set -euo pipefail
# shellcheck source=../e2e/game.sh
source "$(dirname "$0")/../e2e/game.sh"

# ended_just_after_look: the game's end looked for, and missed: it ends just after the look.
ended_just_after_look() {
  if kept_alive "${GAME_PID}"; then
    wait "${GAME_PID}" || true
    return 1
  fi
}

# the_end_waited_for: a wait for the game's end that it reaches between two looks passes.
the_end_waited_for() {
  sleep 0.2 &
  GAME_PID=$!
  keep_pid "${GAME_PID}"
  wait_for "the game's end" ended_just_after_look
}

# unasked_end GAME_END SERVER_END: the message of a wait that the game's end fails; each END a
# shell command run from outside the test, "" for none, $0 the game's pid and $1 the server's.
unasked_end() {
  sleep 300 &
  GAME_PID=$!
  keep_pid "${GAME_PID}"
  sleep 300 &
  GAME_SERVER=(weston "$!")
  keep_pid "$!"
  at_exit kill "${GAME_PID}" "${GAME_SERVER[1]}"
  bash -c "${2:-:}; $1" "${GAME_PID}" "${GAME_SERVER[1]}"
  wait_for "the menu" false 2>&1
}

main() {
  # A failed case has waited no longer.
  WAIT_LIMIT=5
  (the_end_waited_for) || fail "a wait for the game's end failed as the game ended"
  local -a cases=(
    # The server gone before the game is killed: a killed process ends in its own time.
    'kill -TERM $0'
    'kill -KILL $1; while grep -qs "^State:.[^Z]" /proc/$1/status; do sleep 0.01; done'
    "FAIL: the game ended (killed by SIGTERM, a signal from outside the test): while waiting for"
    "the menu; weston, its display server, had gone (killed by SIGKILL)"
    'kill -KILL $0' ''
    "FAIL: the game ended (killed by SIGKILL, a signal from outside the test): while waiting for"
    "the menu"
  )
  local i got
  for ((i = 0; i < ${#cases[@]}; i += 4)); do
    got=$( (unasked_end "${cases[i]}" "${cases[i + 1]}") 2>/dev/null | grep -m 1 "^FAIL:") || true
    [[ "${got}" == "${cases[i + 2]} ${cases[i + 3]}" ]] \
      || fail "the game's end (${cases[i]}; ${cases[i + 1]:-its server left}) told as: ${got}"
  done
  echo "end-to-end waits: ok"
}

main "$@"
