#!/usr/bin/env bash
# --help and --version (-h, -V) answer on standard output without opening a window; any other
# argument is named on standard error, before the usage line, with status 2. No display is
# given, so a window would fail.
source "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")
version=$(sed -n 's/^project(combat_quorvel VERSION \([0-9.]*\).*/\1/p' "$here/../../CMakeLists.txt")
usage='Usage: combat_quorvel [-h | --help | -V | --version]'

# run ARGS...: the game's status, standard output and standard error, without a display.
run() {
    STATUS=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" "$@" </dev/null >"$WORK/out" 2>"$WORK/err" || STATUS=$?
}

for option in --help -h; do
    run "$option"
    [ "$STATUS" = 0 ] || fail "$option: status $STATUS"
    cmp -s "$WORK/out" "$here/help.txt" || fail "$option: $(diff "$WORK/out" "$here/help.txt")"
    [ ! -s "$WORK/err" ] || fail "$option wrote to standard error: $(cat "$WORK/err")"
done

for option in --version -V; do
    run "$option"
    [ "$STATUS" = 0 ] || fail "$option: status $STATUS"
    [ "$(cat "$WORK/out")" = "Combat Quorvel $version" ] || fail "$option: $(cat "$WORK/out")"
    [ "$(wc -l <"$WORK/out")" = 1 ] || fail "$option: not one line"
    [ ! -s "$WORK/err" ] || fail "$option wrote to standard error: $(cat "$WORK/err")"
done

# Each line: the first line expected on standard error (the usage line follows), then the
# arguments, as the shell splits them.
while IFS='|' read -r said line; do
    read -r -a args <<<"$line"
    run "${args[@]}"
    [ "$STATUS" = 2 ] || fail "'${args[*]}': status $STATUS"
    printf '%s\n%s\n' "combat_quorvel: $said" "$usage" | cmp -s - "$WORK/err" ||
        fail "'${args[*]}': standard error: $(cat "$WORK/err")"
    [ ! -s "$WORK/out" ] || fail "'${args[*]}' wrote to standard output"
done <<'CASES'
unknown option '--bogus'|--bogus
unknown option '-x'|-x
unexpected argument 'help'|help
unexpected argument 'extra'|--help extra
unexpected argument '--help'|--version --help
unexpected argument '-h'|-V -h
unknown option '--'|--
unexpected argument '-'|-
CASES
run ""
[ "$STATUS" = 2 ] || fail "an empty argument: status $STATUS"
printf '%s\n%s\n' "combat_quorvel: unexpected argument ''" "$usage" | cmp -s - "$WORK/err" ||
    fail "an empty argument: standard error: $(cat "$WORK/err")"
echo "command line: ok"
