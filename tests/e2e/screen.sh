# shellcheck shell=bash
# What the game's window shows: its screenshots, their pixels and comparisons, and the menu or
# the fight's screen seen there. Sourced by lib.sh, after game.sh.

# The top edge of the keyboard's focus ring round each of the menu's buttons, at x = 600.
# shellcheck disable=SC2034 # for the tests
readonly FOCUS_RING_TOPS=(260 338 398)
readonly FOCUS_RING_WHITE=255,255,255
# Blue: the Play button, the enemies' panels. Black: the background.
# shellcheck disable=SC2034 # for the tests
readonly BLUE=0,121,241 BLACK=0,0,0

# shot NAME: a screenshot of the game's window into ${WORK}/NAME.png.
shot() {
  # Bounded: a screenshot that cannot be had is a failed look, which the waits try again.
  timeout 20 import -window "${WIN}" "${WORK}/$1.png"
}

# pixel NAME X Y: "r,g,b" of one pixel of a screenshot.
pixel() {
  convert "${WORK}/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- \
    | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# ring_drawn NAME BUTTON: the screenshot shows the focus ring's top edge, white, just above that
# menu button (0 Play, 1 Options, 2 Quit).
ring_drawn() {
  [[ "$(pixel "$1" 600 "${FOCUS_RING_TOPS[$2]}")" == "${FOCUS_RING_WHITE}" ]]
}

# focus_on BUTTON: the window shows the focus ring on that menu button.
focus_on() {
  shot probe 2>/dev/null && ring_drawn probe "$1"
}

# expect_pixel NAME X Y R,G,B
expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [[ "${got}" == "$4" ]] || fail "$1 at ($2, $3): expected $4, got ${got}"
}

# differing_pixels A B [COMPARE_OPTION...]: how many pixels of image B differ from image A as
# compare sees them with those options (-fuzz: colours that near are alike), a whole number;
# nothing when compare cannot tell, as for images of two sizes (which compare would measure by
# where they overlap). Counted from compare's map of the pixels that differ, white on
# black, which every ImageMagick draws alike; not from its -metric AE, which ImageMagick 6 and
# 7.1.1 print as a count ("536", "536 (0.000331)", "1.5e+06"), but 7.1.2 as the sum of the
# differing pixels' distances ("75.3725 (0.00753725)" for 961 pixels 20 levels of 255 apart,
# "0.00392157" for one pixel a level apart).
differing_pixels() {
  local sizes mean
  sizes=$(identify -format '%w %h\n' "$1" "$2" 2>/dev/null) || return 0
  [[ "$(sed -n 1p <<<"${sizes}")" == "$(sed -n 2p <<<"${sizes}")" ]] || return 0
  mean=$(compare "${@:3}" "$1" "$2" -compose src -highlight-color white -lowlight-color black \
    miff:- 2>/dev/null | convert miff:- -alpha off -precision 17 -format '%[fx:mean*w*h]' info:- \
    2>/dev/null) || true
  awk '$0 ~ /^[0-9.]+(e[-+]?[0-9]+)?$/ { printf "%.0f\n", $0 }' <<<"${mean}"
}

# shot_difference A B: how many pixels of the two screenshots differ.
shot_difference() {
  differing_pixels "${WORK}/$1.png" "${WORK}/$2.png"
}

# scale_picture ONE_X GEOMETRY OUT: the picture ONE_X at that size (as convert's -resize takes
# it), as a frame of the game drawn at that size should look: enlarged pixel by pixel, and
# reduced by an area-averaging filter (each pixel the mean of what it covers: no stroke lost).
scale_picture() {
  local width wanted
  width=$(identify -format '%w' "$1")
  wanted=$(convert "$1" -resize "$2" -format '%w' info:)
  if ((wanted < width)); then
    convert "$1" -scale "$2" "$3"
  else
    convert "$1" -filter point -resize "$2" "$3"
  fi
}

# scaled_difference ONE_X SHOT PERCENT: how many pixels of the screenshot SHOT differ from the
# path ONE_X's screenshot scaled by PERCENT (scale_picture; colours within 10 % are alike).
scaled_difference() {
  scale_picture "$1" "$3%" "${WORK}/expected.png"
  differing_pixels "${WORK}/expected.png" "${WORK}/$2.png" -fuzz 10%
}

# edges_only COUNT SHOT: COUNT differing pixels are few enough for the edges of shapes alone,
# which a larger frame draws at its own pixels: under 1 % of the screenshot SHOT's.
edges_only() {
  local width height
  read -r width height <<<"$(identify -format '%w %h' "${WORK}/$2.png")"
  [[ "$1" =~ ^[0-9]+$ ]] && (($1 * 100 < width * height))
}

# drawn_scaled ONE_X SHOT PERCENT: SHOT shows ONE_X scaled, but for the edges of shapes.
drawn_scaled() {
  edges_only "$(scaled_difference "$@")" "$2"
}

# same_shots A B: the two screenshots are identical to the pixel.
same_shots() {
  local diff
  diff=$(shot_difference "$1" "$2")
  [[ -n "${diff}" ]] || fail "screenshots $1 and $2 are of two sizes, or not images"
  [[ "${diff}" == 0 ]] || fail "screenshots $1 and $2 differ in ${diff} pixels"
}

# The "Play" button's left strip, where no panel ever is: blue only while the menu shows.
menu_shown() {
  # A window that is being unmapped or closed cannot be read: that is "not shown", quietly.
  shot probe 2>"${WORK}/menu-look" || return 1
  pixel probe 530 300 >"${WORK}/menu-look"
  [[ "$(<"${WORK}/menu-look")" == "${BLUE}" ]]
}

# The first enemy's panel has a blue corner at (541, 256): the turn's frame has reached the screen.
combat_screen_shown() {
  shot probe 2>/dev/null && [[ "$(pixel probe 541 256)" == "${BLUE}" ]] && ! menu_shown
}
