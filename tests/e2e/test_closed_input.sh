#!/usr/bin/env bash
# With standard input closed, "Play" runs a fight that ends at the mage's first turn (after the
# rest of that pass), and the menu comes back. The button held down for a second starts one
# fight only: a press counts in the frame it goes down.
source "$(dirname "$0")/lib.sh" "$1"
here=$(dirname "$0")

start_game /dev/null
xdotool mousemove --window "$WIN" 600 300
xdotool mousedown 1
sleep 1
wait_menu
xdotool mouseup 1
sleep 0.3
head -n 46 "$WORK/stdout" | cmp -s - "$here/first_turn.txt" || fail "first turn block differs"
tail -n +47 "$WORK/stdout" >"$WORK/rest.txt"
[ "$(sed -n 1p "$WORK/rest.txt")" = "Arzkalin's turn" ] || fail "no turn for Arzkalin in pass 10"
sed -n 2p "$WORK/rest.txt" | grep -Eqx 'Arzkalin (casts|fails) (Tsunami|Rolling Rock|Lightning)' ||
    fail "Arzkalin's cast line: $(sed -n 2p "$WORK/rest.txt")"
[ "$(wc -l <"$WORK/rest.txt")" = 2 ] || fail "more after the end of input: $(cat "$WORK/rest.txt")"

click 600 420
wait_exit
[ "$EXIT_STATUS" = 0 ] || fail "exit status $EXIT_STATUS"
echo "closed input: ok"
