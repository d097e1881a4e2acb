# The layout's view in a window of any size, for the tests that change the window's size: where
# the game draws its 1200 x 600 layout (the largest uniform scale that fits, centred on whole
# pixels), what a screenshot should show there, and full screen by F11. Sourced after lib.sh (and
# weston.sh), whose shot, click and window it uses; window_size tells the window's size now.
# shellcheck shell=bash

# The layout's view in the window: its scale and its top-left corner, in the window's pixels.
VIEW=()

sized() {
  [[ "$(window_size)" == "$1 $2" ]]
}

# view_now: VIEW for the window's size now, as the game lays its 1200 x 600 out in it: the
# largest uniform scale, the corner on whole pixels around the drawn size rounded.
view_now() {
  read -r -a VIEW <<<"$(window_size | awk '{
    s = $1 / 1200; if ($2 / 600 < s) s = $2 / 600
    printf "%.6f %d %d\n", s, int(($1 - int(1200 * s + 0.5)) / 2),
      int(($2 - int(600 * s + 0.5)) / 2) }')"
}

# drawn_x X, drawn_y Y: the window's pixel where the layout's point is drawn.
drawn_x() {
  awk -v s="${VIEW[0]}" -v at="${VIEW[1]}" -v x="$1" 'BEGIN { printf "%d\n", at + x * s }'
}

drawn_y() {
  awk -v s="${VIEW[0]}" -v at="${VIEW[2]}" -v y="$1" 'BEGIN { printf "%d\n", at + y * s }'
}

# scaled LENGTH: a length of the layout as drawn, to the nearest pixel.
scaled() {
  awk -v s="${VIEW[0]}" -v n="$1" 'BEGIN { printf "%d\n", n * s + 0.5 }'
}

# click_drawn X Y: a click on the layout's point as drawn.
click_drawn() {
  click "$(drawn_x "$1")" "$(drawn_y "$2")"
}

# expected_at_view ONE_X: expected.png, the screenshot ONE_X (of the layout at 1200 x 600) at the
# view's scale and place (scale_picture), black around; and now.png, the window now.
expected_at_view() {
  shot now 2>/dev/null || return 1
  local size
  size=$(window_size | tr ' ' x)
  scale_picture "$1" "$(scaled 1200)x$(scaled 600)!" "${WORK}/scaled.png"
  convert "${WORK}/scaled.png" -background black -extent "${size}-${VIEW[1]}-${VIEW[2]}" \
    "${WORK}/expected.png"
}

# shows_scaled ONE_X: the window shows ONE_X at the view, but for the edges of shapes (even at
# scale 1, a glyph's edge on a pixel's centre may fall on either side once moved).
shows_scaled() {
  expected_at_view "$1" \
    && edges_only "$(differing_pixels "${WORK}/expected.png" "${WORK}/now.png" -fuzz 10%)" now
}

# shows_legibly ONE_X: the window shows ONE_X at the view with every stroke of its texts: a
# stroke dropped or drawn whole where the average greys it is a quarter of the range off, and
# those are fewer than 1 in 2000 of the window's pixels (a few glyphs' pixels a row off); a
# caption that loses a stroke each ("Optiors") sets several times as many apart.
shows_legibly() {
  expected_at_view "$1" || return 1
  local apart width height
  apart=$(differing_pixels "${WORK}/expected.png" "${WORK}/now.png" -fuzz 25%)
  read -r width height <<<"$(identify -format '%w %h' "${WORK}/now.png")"
  [[ "${apart}" =~ ^[0-9]+$ ]] && ((apart * 2000 < width * height))
}

# same_as NAME: the window shows the screenshot NAME, to the pixel.
same_as() {
  shot now 2>/dev/null && [[ "$(shot_difference "$1" now)" == 0 ]]
}

# ring_at_view BUTTON: ring_drawn, where the view draws the ring's top edge.
ring_at_view() {
  shot probe 2>/dev/null || return 1
  local top
  top=$(drawn_y "${FOCUS_RING_TOPS[$1]}")
  [[ "$(pixel probe "$(drawn_x 600)" "${top}")" == "${FOCUS_RING_WHITE}" ]]
}

# menu_at_view: the menu's Play blue where the view draws its left strip.
menu_at_view() {
  shot probe 2>/dev/null && [[ "$(pixel probe "$(drawn_x 530)" "$(drawn_y 300)")" == "${BLUE}" ]]
}

# fight_at_view: the first enemy's panel where the view draws its blue corner, and no menu.
fight_at_view() {
  shot probe 2>/dev/null && [[ "$(pixel probe "$(drawn_x 541)" "$(drawn_y 256)")" == "${BLUE}" ]] \
    && ! menu_at_view
}

# full_screen WIDTH HEIGHT: F11 at the menu fills a screen of that size, where Play is clicked as
# drawn; F11 during the fight brings the window back and makes it full screen again, the fight's
# screen drawn each time; F11 at the menu brings the window back as it was (as_before NAME: the
# window shows the screenshot NAME again); Escape still ends the game in full screen.
full_screen() {
  view_now
  shot menu-1x
  toggle_full_screen "$1" "$2" "at the menu"
  wait_for "the menu full screen" shows_scaled "${WORK}/menu-1x.png"
  click_drawn "${PLAY_BUTTON[@]}"
  wait_turn 1 || fail "a click on the Play drawn full screen started no fight"
  wait_for "the fight full screen" fight_at_view
  toggle_full_screen 1200 600 "during a fight"
  wait_for "the fight back at 1200 x 600" fight_at_view
  toggle_full_screen "$1" "$2" "during a fight"
  wait_for "the fight full screen again" fight_at_view
  send 5
  wait_for "the menu full screen after the fight" menu_at_view
  toggle_full_screen 1200 600 "at the menu"
  wait_for "the menu as before" as_before menu-1x
  toggle_full_screen "$1" "$2" "at the menu"
  wait_for "the menu full screen again" menu_at_view
  press_key Escape
  wait_exit
  expect_exit_status 0 "Escape in full screen"
  expect_ended_at_first_turn "a fight made full screen and back"
}

# toggle_full_screen WIDTH HEIGHT WHEN: F11, and the window at that size, VIEW its view there.
toggle_full_screen() {
  press_key F11
  wait_for "the window at $1 x $2 after F11 $3" sized "$1" "$2"
  view_now
}
