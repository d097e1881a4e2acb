#!/usr/bin/env bash
# A press and release within one frame (xdotool click) counts, exactly once: ten quick clicks on
# "Play" start ten fights; quick clicks on "Options" or outside do nothing; one on "Quit" ends.
source "$(dirname "$0")/lib.sh" "$1"

quick_click() {
    xdotool mousemove --window "$WIN" "$1" "$2" click 1
}

# The menu stays on screen until the game has seen the click: wait for the fight's own turn.
wait_fight_turn() {
    wait_for "turn $1: quick click $1 on Play started no fight" turn_reached "$1"
}

open_input
start_game "$INPUT"
shot menu
for fight in $(seq 10); do
    quick_click 600 300 # Play
    wait_fight_turn "$fight"
    send 5
    wait_menu
done
quick_click 600 360 # Options
quick_click 100 100 # nowhere
expect_running "after quick clicks on Options and outside"
shot after
same_shots menu after
[ "$(turns_shown)" = 10 ] || fail "ten quick clicks started $(turns_shown) fights"

quick_click 600 420 # Quit
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "quick click on Quit: exit status $EXIT_STATUS"
echo "quick click: ok"
