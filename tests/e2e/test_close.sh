#!/usr/bin/env bash
# A close request (Escape) ends the game with status 0.
source "$(dirname "$0")/lib.sh" "$1"

start_game
press_key Escape
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "Escape: exit status $EXIT_STATUS"
echo "close: ok"
