#!/usr/bin/env bash
# A quick click counts where the button went down, not where the pointer is when the game looks:
# with the game stopped (a long frame), a quick click on Quit and the pointer moved onto Play,
# the game, continued, quits.
source "$(dirname "$0")/lib.sh" "$1"

open_input
start_game "$INPUT"
kill -STOP "$GAME_PID"
xdotool mousemove --window "$WIN" 600 420 click 1 # Quit
xdotool mousemove --window "$WIN" 600 300         # onto Play
kill -CONT "$GAME_PID"
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
[ "$(turns_shown)" = 0 ] || fail "the click on Quit started a fight"
echo "click where pressed: ok"
