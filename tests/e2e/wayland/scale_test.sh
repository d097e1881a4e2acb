#!/usr/bin/env bash
# On Wayland, a change of the output's scale while a fight waits at the terminal draws the
# fight's screen again at the new scale, at once: sway (on its X11 backend, inside the test's
# own X server, whose pointer xdotool drives) shows the game's window, a click on Play starts a
# fight, and the output goes from scale 1 to 2.
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../sway.sh
source "$(dirname "$0")/../sway.sh"

# window_shot SCALE NAME: the game's window, cut from a screenshot of the output at that scale.
window_shot() {
  shot output 2>/dev/null || return 1
  local size="$(($1 * GAME_RECT[2]))x$(($1 * GAME_RECT[3]))"
  local at="+$(($1 * GAME_RECT[0]))+$(($1 * GAME_RECT[1]))"
  convert "${WORK}/output.png" -crop "${size}${at}" +repage "${WORK}/$2.png"
}

# drawn_again_at_2x: the window shows the fight's screen of scale 1 at twice the size but for
# the edges of shapes, and some pixels differ: a frame of twice the pixels draws those edges at
# its own, where the frame of scale 1 left on the screen, which sway scales by nearest neighbour,
# would differ in none.
drawn_again_at_2x() {
  window_shot 2 fight-2x || return 1
  local differing
  differing=$(scaled_difference "${WORK}/fight-1x.png" fight-2x 200)
  echo "${differing:-no count} pixels of the window $(identify -format '%wx%h' \
    "${WORK}/fight-2x.png") differ from the frame of scale 1 doubled" >"${WORK}/scale-look"
  edges_only "${differing}" fight-2x && ((differing > 0))
}

main() {
  # An X screen as large as sway's output, which holds the whole window at scale 2.
  on_own_display -screen 0 2400x1400x24
  need_sway
  show_on_failure "the last look at the fight's screen at scale 2" "${WORK}/scale-look"
  start_sway scale
  open_input
  start_on_sway "${INPUT}"
  click_game 1 "${PLAY_BUTTON[@]}"
  wait_turn 1 || fail "a click on Play on sway started no fight"
  wait_for "the fight's screen at scale 1" blue_at 1 541 256
  window_shot 1 fight-1x

  sway_says output X11-1 scale 2 >/dev/null
  # sway keeps the window's place in pixels, off the smaller layout: bring it back.
  sway_says "[app_id=combat-quorvel] move position 0 0" >/dev/null
  wait_for "the window placed at scale 2" game_placed
  wait_for "the fight's screen drawn again at scale 2" drawn_again_at_2x
  send 5
  wait_for "the menu back at scale 2" blue_at 2 530 300
  click_game 2 "${QUIT_BUTTON[@]}"
  wait_exit
  expect_exit_status 0 "Quit at scale 2"
  expect_no_stderr "Quit at scale 2"
  echo "wayland scale: ok"
}

main "$@"
