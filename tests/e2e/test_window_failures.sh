#!/usr/bin/env bash
# Whatever keeps the window from opening, the game says why on exactly one line of standard error,
# writes nothing else and exits 1: no display, a display that does not exist, and an X server
# that refuses the connection (Xlib would print the refusal itself).
source "$(dirname "$0")/lib.sh" "$1"
prefix='Combat Quorvel: cannot open the game window'

# expect_failure LABEL REASON ENV...: the game run with that environment fails with that reason.
expect_failure() {
    local label=$1 reason=$2 status=0
    shift 2
    env -u WAYLAND_DISPLAY "$@" "$GAME" </dev/null >"$WORK/stdout" 2>"$WORK/stderr" || status=$?
    [ "$status" = 1 ] || fail "$label: exit status $status, expected 1"
    printf '%s: %s\n' "$prefix" "$reason" | cmp -s - "$WORK/stderr" ||
        fail "$label: standard error is not the one line: $(cat "$WORK/stderr")"
    [ ! -s "$WORK/stdout" ] || fail "$label: standard output is not empty"
}

# A display number with no server: the first free one from 900 on.
absent=900
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do
    absent=$((absent + 1))
done

# An X server that wants a cookie the game does not have.
refusing_server() {
    printf 'add :0 . %s\n' "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" |
        xauth -q -f "$WORK/cookie" source - 2>/dev/null
    Xvfb -displayfd 3 -auth "$WORK/cookie" -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" 2>/dev/null || true; cleanup' EXIT
    wait_for_server() { [ -s "$WORK/display" ]; }
    local deadline=$((SECONDS + WAIT_LIMIT))
    until wait_for_server; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the refusing X server did not start"
        sleep 0.05
    done
    REFUSING=":$(head -n 1 "$WORK/display")"
}

expect_failure "no display" "X11: The DISPLAY environment variable is missing" -u DISPLAY
expect_failure "no such display" "cannot connect to the X server at :$absent" DISPLAY=":$absent"
refusing_server
expect_failure "a refusing server" \
    "the X server at $REFUSING refused the connection: Authorization required, but no authorization protocol specified" \
    DISPLAY="$REFUSING" XAUTHORITY="$WORK/nowhere"
echo "window failures: ok"
