#!/usr/bin/env bash
# The game started with one of its standard streams closed, as `combat_quorvel >&-` does: the
# display connection must not take the free descriptor. With standard output closed a fight
# (1, then 5) and Quit end normally; with standard input closed the fight ends at its first turn,
# as at the end of input; with standard error closed nothing changes.
source "$(dirname "$0")/lib.sh" "$1"
real_game=$GAME

# The game behind a wrapper that closes one descriptor.
closing() { # STREAM REDIRECTION
    wrap_game "$1" "\"$real_game\" $2"
}

combat_screen_shown() { ! menu_shown; }
wait_combat_screen() {
    wait_for "fight's screen" combat_screen_shown
}

lines_written() { [ "$(wc -l <"$WORK/stdout")" -ge "$1" ]; }
wait_lines() { # N: the game has written N lines
    wait_for "$1 lines of output" lines_written "$1"
}

# A fight of two turns (the spell book, then no action), then Quit.
fight_and_quit() { # NAME
    open_input
    start_game "$INPUT"
    click 600 300 # Play
    wait_combat_screen
    send 1 5
    wait_menu
    click 600 420 # Quit
    wait_exit
    [ "$EXIT_STATUS" = 0 ] || fail "$1: exit status $EXIT_STATUS"
}

closing stdout '>&-'
fight_and_quit "standard output closed"
exec 7>&-
rm -f "$WORK"/*

closing stderr '2>&-'
fight_and_quit "standard error closed"
grep -qx 'Ostrevin le dieu' "$WORK/stdout" || fail "standard error closed: no fight on standard output"
[ "$(turns_shown)" = 2 ] || fail "standard error closed: $(turns_shown) turns instead of 2"
exec 7>&-
rm -f "$WORK"/*

closing stdin '<&-'
start_game
click 600 300 # Play
wait_lines 48
wait_menu
expect_ended_at_first_turn "standard input closed"
click 600 420 # Quit
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "standard input closed: exit status $EXIT_STATUS"
echo "closed streams: ok"
