# shellcheck shell=bash
# The fight at the game's console: its turns reached, the menu back, and its transcript compared
# with the expected one where chance leaves it alone. Sourced by lib.sh, after game.sh and
# screen.sh.

turns_shown() {
  grep -c '^3\. Escape$' "${WORK}/stdout" || true
}

# wait_turn N: waits until the game shows its Nth player turn (status 0) or the menu is back
# (status 1).
turn_reached() {
  [[ "$(turns_shown)" -ge "$1" ]]
}

turn_or_menu() {
  turn_reached "$1" || menu_shown
}

wait_turn() {
  wait_for "turn $1 or the menu" turn_or_menu "$1"
  turn_reached "$1" || return 1
  sleep 0.3 # the prompt is printed just before the game reads: let it reach the read
}

wait_menu() {
  wait_for "menu back in the window" menu_shown
}

# The game's output with what chance decides masked: numbers, and which spell an enemy cast
# and whether it worked.
chance_masked() {
  sed -E 's/[0-9]+/N/g; s/ (casts|fails) .*/ acts/' "$@"
}

# expect_book_then_5 FILE LABEL: FILE is the output of a fight where the spell book (1) was asked
# for at the first turn and the fight ended (5) at the second: up to the first enemy's cast
# exactly as always, and all of it in its usual shape.
expect_book_then_5() {
  local expected="${E2E_DIR}/book_then_5.txt"
  cmp -s <(head -n 91 "$1") <(head -n 91 "${expected}") \
    || fail "$2: the first turn and the spell book differ: $(head -n 91 "$1" \
      | diff - <(head -n 91 "${expected}"))"
  cmp -s <(chance_masked "$1") <(chance_masked "${expected}") \
    || fail "$2: the fight's output differs: $(diff <(chance_masked "$1") \
      <(chance_masked "${expected}"))"
}

# expect_ended_at_first_turn LABEL: the output is the first turn's block, then the rest of that
# pass (Arzkalin's turn and his cast), and nothing more: the fight ended at the mage's first turn.
expect_ended_at_first_turn() {
  local rest="${WORK}/rest.txt"
  head -n 46 "${WORK}/stdout" | cmp -s - "${E2E_DIR}/first_turn.txt" \
    || fail "$1: first turn block differs"
  tail -n +47 "${WORK}/stdout" >"${rest}"
  [[ "$(sed -n 1p "${rest}")" == "Arzkalin's turn" ]] || fail "$1: the pass was not completed"
  sed -n 2p "${rest}" | grep -Eqx 'Arzkalin (casts|fails) (Tsunami|Rolling Rock|Lightning)' \
    || fail "$1: Arzkalin's cast line: $(sed -n 2p "${rest}")"
  [[ "$(wc -l <"${rest}")" == 2 ]] || fail "$1: more than the pass: $(cat "${rest}")"
}
