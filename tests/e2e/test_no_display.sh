#!/usr/bin/env bash
# Without a display the game says why on one line of standard error, and exits 1 without a crash.
source "$(dirname "$0")/lib.sh" "$1"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" </dev/null >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
[ "$status" = 1 ] || fail "exit status $status, expected 1"
expected='Combat Quorvel: cannot open the game window: X11: The DISPLAY environment variable is missing'
[ "$(cat "$WORK/stderr")" = "$expected" ] || fail "standard error is not the one line: $(cat "$WORK/stderr")"
[ ! -s "$WORK/stdout" ] || fail "standard output is not empty"
echo "no display: ok"
