#!/usr/bin/env bash
# A test drives its own game only: with another copy of the game open (a player's, say), the test
# finds its own window, quits it there, and the other copy plays on.
source "$(dirname "$0")/lib.sh" "$1"

"$GAME" </dev/null >/dev/null 2>"$WORK/other.stderr" &
other=$!
trap 'kill "$other" 2>/dev/null || true; cleanup' EXIT
other_window() { xdotool search --all --pid "$other" --name '^Combat Quorvel$' >/dev/null 2>&1; }
until other_window; do
    kill -0 "$other" 2>/dev/null || fail "the other copy ended: $(cat "$WORK/other.stderr")"
    sleep 0.05
done

start_game
[ "$(xdotool getwindowpid "$WIN")" = "$GAME_PID" ] || fail "the window found is the other copy's"
click 600 420 # Quit
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "Quit: exit status $EXIT_STATUS"
kill -0 "$other" 2>/dev/null || fail "the other copy of the game was closed"
echo "other copy: ok"
