#!/usr/bin/env bash
# --help and --version answer on standard output without opening a window; any other argument
# gets the usage on standard error and status 2. No display is given, so a window would fail.
source "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")
version=$(sed -n 's/^project(combat_quorvel VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
usage='Usage: combat_quorvel [--help | --version]'

# run ARGS...: the game's status, standard output and standard error, without a display.
run() {
    STATUS=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" "$@" </dev/null >"$WORK/out" 2>"$WORK/err" || STATUS=$?
}

run --help
[ "$STATUS" = 0 ] || fail "--help: status $STATUS"
cmp -s "$WORK/out" "$here/help.txt" || fail "--help: $(diff "$WORK/out" "$here/help.txt")"
[ ! -s "$WORK/err" ] || fail "--help wrote to standard error: $(cat "$WORK/err")"

run --version
[ "$STATUS" = 0 ] || fail "--version: status $STATUS"
[ "$(cat "$WORK/out")" = "Combat Quorvel $version" ] || fail "--version: $(cat "$WORK/out")"
[ "$(wc -l <"$WORK/out")" = 1 ] || fail "--version: not one line"
[ ! -s "$WORK/err" ] || fail "--version wrote to standard error: $(cat "$WORK/err")"

# Each line: the arguments, as the shell splits them.
while read -r -a args; do
    run "${args[@]}"
    [ "$STATUS" = 2 ] || fail "'${args[*]}': status $STATUS"
    [ "$(cat "$WORK/err")" = "$usage" ] || fail "'${args[*]}': standard error: $(cat "$WORK/err")"
    [ ! -s "$WORK/out" ] || fail "'${args[*]}' wrote to standard output"
done <<'CASES'
--bogus
-h
help
--help extra
--version --help
--
-
CASES
run ""
if [ "$STATUS" != 2 ] || [ "$(cat "$WORK/err")" != "$usage" ]; then
    fail "an empty argument: status $STATUS"
fi
echo "command line: ok"
