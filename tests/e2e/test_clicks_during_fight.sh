#!/usr/bin/env bash
# Clicks on the window while a fight waits are no clicks on the menu: neither those the game saw
# during the wait nor those still queued when the fight ends (the game stopped meanwhile) start
# another fight once the menu is back.
source "$(dirname "$0")/lib.sh" "$1"

open_input
start_game "$INPUT"
click 600 300 # Play
wait_turn 1 || fail "the fight ended before its first turn"
xdotool mousemove --window "$WIN" 600 300 click 1 # seen during the wait
click 600 300
kill -STOP "$GAME_PID"
xdotool mousemove --window "$WIN" 600 300 click 1 # queued until the fight is over
send 5
kill -CONT "$GAME_PID"
wait_menu
click 600 420 # Quit: had a click started a fight, the game would not end
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
[ "$(turns_shown)" = 1 ] || fail "$(turns_shown) turns: a click during the fight started another"
echo "clicks during a fight: ok"
