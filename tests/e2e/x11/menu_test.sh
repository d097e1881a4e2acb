#!/usr/bin/env bash
# The menu as a player sees it: three buttons on black; only "Quit" does anything yet.
source "$(dirname "$0")/../lib.sh" "$1"

readonly GRAY=130,130,130 RED=230,41,55

main() {
  start_game
  shot menu
  # Inside each button near its corners, just outside it, and far from it.
  expect_pixel menu 527 264 "${BLUE}"
  expect_pixel menu 673 336 "${BLUE}"
  expect_pixel menu 524 300 "${BLACK}"
  expect_pixel menu 600 261 "${BLACK}"
  expect_pixel menu 564 343 "${GRAY}"
  expect_pixel menu 635 377 "${GRAY}"
  expect_pixel menu 600 339 "${BLACK}"
  expect_pixel menu 564 403 "${RED}"
  expect_pixel menu 635 437 "${RED}"
  expect_pixel menu 600 440 "${BLACK}"
  expect_pixel menu 5 5 "${BLACK}"
  expect_pixel menu 1195 595 "${BLACK}"
  # Captions: black on "Play", white on "Quit".
  convert "${WORK}/menu.png" -crop 38x20+581+410 +repage -format '%c' histogram:info:- \
    | grep -q '(255,255,255)' || fail "no white caption on Quit"
  convert "${WORK}/menu.png" -crop 51x25+575+288 +repage -format '%c' histogram:info:- \
    | grep -q '(0,0,0)' || fail "no black caption on Play"

  click_options
  click 100 100 # nowhere
  click 600 390 # between Options and Quit
  expect_running "after clicks on Options and outside the buttons"
  shot after
  same_shots menu after

  quit_game
  [[ ! -s "${WORK}/stdout" ]] \
    || fail "the menu wrote to standard output: $(head -c 300 "${WORK}/stdout")"
  echo "menu: ok"
}

main "$@"
