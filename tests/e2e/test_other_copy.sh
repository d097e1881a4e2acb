#!/usr/bin/env bash
# A test drives its own game only: with another copy of the game open (a player's, say), the test
# finds its own window, quits it there, and the other copy plays on.
source "$(dirname "$0")/lib.sh" "$1"

OTHER= # the other copy's pid

other_window() {
  xdotool search --all --pid "${OTHER}" --name '^Combat Quorvel$' >/dev/null 2>&1
}

main() {
  "${GAME}" </dev/null >/dev/null 2>"${WORK}/other.stderr" &
  OTHER=$!
  keep_pid "${OTHER}"
  at_exit stop_process "${OTHER}"
  until other_window; do
    kept_alive "${OTHER}" || fail "the other copy ended: $(cat "${WORK}/other.stderr")"
    sleep 0.05
  done

  start_game
  [[ "$(xdotool getwindowpid "${WIN}")" == "${GAME_PID}" ]] \
    || fail "the window found is the other copy's"
  quit_game
  kept_alive "${OTHER}" || fail "the other copy of the game was closed"
  echo "other copy: ok"
}

main "$@"
