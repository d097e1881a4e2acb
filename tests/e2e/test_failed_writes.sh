#!/usr/bin/env bash
# A write to standard output that fails ends the game: one line on standard error naming the
# reason, the window closed, status 1 -- for --help and --version as for a fight. A pipe that
# closes while SIGPIPE keeps its default still ends the game by that signal, as console
# programs end.
source "$(dirname "$0")/lib.sh" "$1"
real_game=$GAME
prefix='Combat Quorvel: cannot write to standard output'

# expect_one_line STATUS REASON LABEL: the game ended with STATUS and this one line.
expect_one_line() {
    [ "$EXIT_STATUS" = "$1" ] || fail "$3: exit status $EXIT_STATUS, expected $1"
    printf '%s: %s\n' "$prefix" "$2" | cmp -s - "$WORK/stderr" ||
        fail "$3: standard error: $(cat "$WORK/stderr")"
}

# wrap_bash NAME COMMANDS: GAME becomes a bash script of these commands, which end with an exec
# of the game, so that it keeps the pid that start_game watches.
wrap_bash() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$WRAPPERS/$1"
    chmod +x "$WRAPPERS/$1"
    GAME="$WRAPPERS/$1"
}

# The options, with standard output full and closed: no window is opened for them.
while IFS='|' read -r redirection reason; do
    for option in --help -h --version -V; do
        wrap_game options "\"$real_game\" $option $redirection"
        EXIT_STATUS=0
        "$GAME" 2>"$WORK/stderr" || EXIT_STATUS=$?
        expect_one_line 1 "$reason" "$option $redirection"
    done
done <<'CASES'
>/dev/full|No space left on device
>&-|Bad file descriptor
CASES

# play_until_ended: Play, then the game must end by itself at a write. Through a pipe, all of
# the first turn may be written before the reader has gone: the game is fed one spell book after
# another, each of which it writes, until it ends.
game_ended() { ! kill -0 "$GAME_PID" 2>/dev/null; }
feed_until_ended() {
    game_ended || send 1
    game_ended
}
play_until_ended() {
    rm -f "$WORK"/*
    open_input
    start_game "$INPUT"
    click 600 300 # Play
    wait_for "the end of the game" feed_until_ended
    wait_exit
    exec 7>&-
}

# A fight on a full disk: the first turn's lines cannot be written.
wrap_game full "\"$real_game\" >/dev/full"
play_until_ended
expect_one_line 1 "No space left on device" "standard output full"

# A pipe whose reader has gone, SIGPIPE ignored: the write fails with EPIPE.
wrap_bash ignored "trap '' PIPE; exec \"$real_game\" > >(head -n 3 >/dev/null)"
play_until_ended
expect_one_line 1 "Broken pipe" "a closed pipe, SIGPIPE ignored"

# The same with SIGPIPE at its default: the signal ends the game, nothing is said.
wrap_bash default "exec \"$real_game\" > >(head -n 3 >/dev/null)"
play_until_ended
[ "$EXIT_STATUS" = $((128 + 13)) ] || fail "a closed pipe: exit status $EXIT_STATUS, not SIGPIPE's"
[ ! -s "$WORK/stderr" ] || fail "a closed pipe: standard error: $(cat "$WORK/stderr")"
echo "failed writes: ok"
