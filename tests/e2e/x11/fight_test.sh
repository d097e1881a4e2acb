#!/usr/bin/env bash
# A whole fight through the real game: "Play", spells typed at the console, an enemy killed and
# its panel gone, back to the menu, and a second fight on the whole roster.
source "$(dirname "$0")/../lib.sh" "$1"

# The enemies' spells are drawn at random, so the test follows the fight where chance takes it:
# the mage always lives to kill Coindithaï (the four enemy turns before that deal at most 65 of
# his 70 health and shield), and Arzkalin's turn after it may end the fight before turn 4.
# shellcheck disable=SC2086 # a corner is "X Y", two arguments
fight() {
  open_input
  start_game "${INPUT}"
  shot menu
  click_play
  wait_turn 1 || fail "the fight ended before the first turn"
  head -n 46 "${WORK}/stdout" | cmp -s - "${E2E_DIR}/first_turn.txt" \
    || fail "first turn block differs: $(head -n 46 "${WORK}/stdout" \
      | diff - "${E2E_DIR}/first_turn.txt")"

  shot turn1
  # Panels at (540, 255), (740, 105) and (940, 255), 120 x 90; nothing of the menu is left, not
  # even where its buttons were.
  local corner outside
  for corner in "541 256" "658 343" "741 106" "858 193" "941 256" "1058 343"; do
    expect_pixel turn1 ${corner} "${BLUE}"
  done
  for outside in "530 300" "${OPTIONS_BUTTON[*]}" "${QUIT_BUTTON[*]}" "539 300" "741 200" \
    "1061 300" "300 300"; do
    expect_pixel turn1 ${outside} "${BLACK}"
  done

  # Coindithaï (30 health, 15 shield): Lightning, Lightning, then Bubble, each on target 2.
  send 2 2 0 3 0 2
  wait_turn 2 || fail "the mage fell before turn 2"
  send 2 2 0 3 0 2
  wait_turn 3 || fail "the mage fell before turn 3"
  send 2 0 0 0 0 2
  if wait_turn 4; then
    shot turn4
    expect_pixel turn4 941 256 "${BLACK}"
    expect_pixel turn4 1000 300 "${BLACK}"
    for corner in "541 256" "658 343" "741 106" "858 193"; do
      expect_pixel turn4 ${corner} "${BLUE}"
    done
    grep -c '^Coindithaï$' "${WORK}/stdout" | grep -qx 3 \
      || fail "Coindithaï still listed at turn 4"
    send 5 # no action: the fight ends
    echo "fight: turn 4 reached, Coindithaï's panel gone"
  else
    tail -n 2 "${WORK}/stdout" | grep -qx "Arzkalin casts .*" \
      || fail "the fight ended before turn 4, not by Arzkalin's spell"
    echo "fight: the mage fell to Arzkalin before turn 4"
  fi
  grep -qx 'Ostrevin le dieu casts Bubble' "${WORK}/stdout" || fail "no Bubble cast"
  wait_menu
  sleep 0.3
  shot menu_again
  same_shots menu menu_again

  # Second fight: the whole roster again, the mage as the first fight left him.
  local before turns
  before=$(wc -l <"${WORK}/stdout")
  turns=$(turns_shown)
  click_play
  wait_turn "$((turns + 1))" || fail "second fight ended before its first turn"
  tail -n +"$((before + 1))" "${WORK}/stdout" | head -n 46 >"${WORK}/second.txt"
  sed -n '12,46p' "${WORK}/second.txt" | cmp -s - <(sed -n '12,46p' "${E2E_DIR}/first_turn.txt") \
    || fail "the second fight does not start from the whole roster"
  grep -qx 'Mana: 28/50' "${WORK}/second.txt" || fail "the mage's mana was not carried over"
  send 5
  wait_menu

  quit_game "Quit after two fights"
}

main() {
  fight
  echo "fight: ok"
}

main "$@"
