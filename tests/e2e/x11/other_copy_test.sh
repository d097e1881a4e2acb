#!/usr/bin/env bash
# A test drives its own game only: with another copy of the game open (a player's, say), the test
# finds its own window, quits it there, and the other copy plays on.
source "$(dirname "$0")/../lib.sh" "$1"

OTHER= # the other copy's pid

other_window() {
  WIN=$(xdotool search --all --pid "${OTHER}" --name '^Combat Quorvel$' 2>/dev/null \
    | head -n 1 || true)
  [[ -n "${WIN}" ]]
}

# other_menu_shown: the other copy shows its menu, while it runs.
other_menu_shown() {
  kept_alive "${OTHER}" || fail "the other copy ended: $(cat "${WORK}/other.stderr")"
  other_window && menu_shown
}

main() {
  "${GAME}" </dev/null >/dev/null 2>"${WORK}/other.stderr" &
  OTHER=$!
  keep_pid "${OTHER}"
  at_exit stop_process "${OTHER}"
  # Drawn before this test's copy starts: its window then maps over the other's, and a menu
  # not seen is this copy's.
  wait_for "the other copy's menu in its window" other_menu_shown

  start_game
  [[ "$(xdotool getwindowpid "${WIN}")" == "${GAME_PID}" ]] \
    || fail "the window found is the other copy's"
  quit_game
  kept_alive "${OTHER}" || fail "the other copy of the game was closed"
  echo "other copy: ok"
}

main "$@"
