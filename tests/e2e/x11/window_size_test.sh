#!/usr/bin/env bash
# The window at any size: resized as a tiling window manager would (xdotool windowsize), at the
# menu and while a fight waits at the terminal, maximized (openbox, metacity) and full screen
# (F11), it shows the 1200 x 600 layout at the largest scale that fits, centred on black, its
# texts legible at every size; clicks land on the buttons as drawn and nowhere else; it is never
# smaller than 600 x 300 where a window manager keeps its least size; the fight's output is that
# of any fight.
source "$(dirname "$0")/../lib.sh" "$1"

# shellcheck source=../view.sh
source "$(dirname "$0")/../view.sh"

window_size() {
  xwininfo -id "${WIN}" | sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd ' '
}

# resize_to WIDTH HEIGHT: the window at that size, VIEW its view there.
resize_to() {
  xdotool windowsize "${WIN}" "$1" "$2"
  wait_for "a window of $1 x $2" sized "$1" "$2"
  view_now
}

# resized: at the menu, then during a fight, as a tiling window manager sizes windows.
resized() {
  start_window_manager openbox
  open_input
  start_game "${INPUT}"
  view_now
  shot menu-1x
  # Wider: the layout at its size, with black on both sides; a click where Quit was before is
  # nothing.
  resize_to 1600 600
  wait_for "the menu at scale 1 in the middle" shows_scaled "${WORK}/menu-1x.png"
  click "${QUIT_BUTTON[@]}"
  click_drawn "${PLAY_BUTTON[@]}"
  wait_turn 1 || fail "a click on the Play drawn at 1600 x 600 started no fight"
  wait_for "the fight's screen at 1600 x 600" fight_at_view
  shot fight
  convert "${WORK}/fight.png" -crop 1200x600+200+0 +repage "${WORK}/fight-1x.png"
  # Narrower and taller while the turn waits: the fight's frame is drawn again, smaller.
  resize_to 900 700
  wait_for "the fight drawn again at 900 x 700" shows_scaled "${WORK}/fight-1x.png"
  resize_to 1500 900
  wait_for "the fight drawn again at 1500 x 900" shows_scaled "${WORK}/fight-1x.png"
  send 5
  wait_for "the menu back at 1500 x 900" shows_scaled "${WORK}/menu-1x.png"
  # The keyboard's focus ring round Play as drawn.
  press_key Tab
  wait_for "the focus ring on the Play drawn" ring_at_view 0
  # Smaller than the least size: the window manager keeps it at 600 x 300.
  xdotool windowsize "${WIN}" 300 150
  wait_for "the window at its least size, 600 x 300" sized 600 300
  view_now
  wait_for "the menu at half its size" shows_scaled "${WORK}/menu-1x.png"
  click_drawn "${QUIT_BUTTON[@]}"
  wait_exit
  expect_exit_status 0 "Quit drawn at 600 x 300"
  expect_ended_at_first_turn "a fight in a window resized"
}

# presses_drawn: at 1800 x 900 (scale 1.5) Play is drawn over x 787-1011, y 394-505: presses on
# the black just right of it and just under it start nothing (the menu still there once a key
# pressed after them is seen), one on its top left pixel starts the fight.
presses_drawn() {
  start_window_manager openbox
  open_input
  start_game "${INPUT}"
  resize_to 1800 900
  wait_for "the menu at 1800 x 900" menu_at_view
  click 1012 450
  click 900 506
  press_key Tab
  wait_for "the focus ring on the Play drawn at 1800 x 900" ring_at_view 0
  [[ "$(turns_shown)" == 0 ]] || fail "a press on the black beside Play started a fight"
  click 787 394
  wait_turn 1 || fail "a press on the top left pixel of Play started no fight"
  send 5
  wait_for "the menu back at 1800 x 900" menu_at_view
  press_key Escape
  wait_exit
  expect_exit_status 0 "Escape at 1800 x 900"
  expect_ended_at_first_turn "a fight started on the edge of Play"
}

# within_limits: made as large as X allows (32767 x 32767) where no window manager holds it, the
# window goes back within what the GL driver draws, and plays on: at 1200 x 600 again, Quit quits.
within_limits() {
  start_game
  xdotool windowsize "${WIN}" 32767 32767
  wait_for "the window back within the driver's limits" smaller_than 32767
  expect_running "after a resize to 32767 x 32767"
  resize_to 1200 600
  wait_menu
  quit_game "Quit after a resize to 32767 x 32767"
  expect_no_stderr "a resize to 32767 x 32767"
}

# smaller_than SIDE: both sides of the window are less than SIDE, the game still running.
smaller_than() {
  local -a size
  read -r -a size <<<"$(window_size)"
  expect_running "while the window was made larger"
  ((size[0] < $1 && size[1] < $1))
}

# legible: smaller than its layout, down to the least size and under it where no window manager
# keeps that (as sway tiles it beside two others, at 529 x 871), the fight's and the menu's
# texts are those of the 1200 x 600 frame reduced by an area-averaging filter.
legible() {
  open_input
  start_game "${INPUT}"
  view_now
  shot menu-1x
  click_play
  wait_turn 1 || fail "a click on Play started no fight"
  wait_for "the fight's screen" fight_at_view
  shot fight-1x
  local size
  for size in "1000 500" "750 375" "600 300" "529 871"; do
    # shellcheck disable=SC2086 # a width and a height
    resize_to ${size}
    wait_for "the fight's texts legible at ${size/ / x }" shows_legibly "${WORK}/fight-1x.png"
  done
  send 5
  wait_for "the menu's texts legible at 529 x 871" shows_legibly "${WORK}/menu-1x.png"
  resize_to 750 375
  wait_for "the menu's texts legible at 750 x 375" shows_legibly "${WORK}/menu-1x.png"
  press_key Escape
  wait_exit
  expect_exit_status 0 "Escape in a window smaller than its layout"
  expect_ended_at_first_turn "a fight in a window made smaller"
}

larger() {
  local -a size
  read -r -a size <<<"$(window_size)"
  ((size[0] > 1200 && size[1] > 600))
}

# maximized WM: that window manager maximizes the window; the menu fills it, Quit works drawn.
maximized() {
  start_window_manager "$1" --replace --sm-disable
  start_game
  "${SET_WM_STATE}" "${WIN}" add _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ
  wait_for "the window maximized by $1" larger
  view_now
  wait_for "the menu at $(window_size) under $1" menu_at_view
  click_drawn "${QUIT_BUTTON[@]}"
  wait_exit
  expect_exit_status 0 "Quit drawn in a window maximized by $1"
}

# as_before NAME: at 1200 x 600 again, the very pixels of before.
as_before() {
  same_as "$1"
}

# full_screen_on_x11: the window manager's full screen, on the whole 1280 x 720 screen.
full_screen_on_x11() {
  start_window_manager openbox
  open_input
  start_game "${INPUT}"
  full_screen 1280 720
}

main() {
  if [[ -z "${SIZE_CASE:-}" ]]; then
    skip_without openbox metacity
    # Each case on a server of its own; a screen where every size tried is seen whole (a
    # screenshot of a window holds only what the screen shows of it).
    local case screen
    for case in resized presses_drawn legible within_limits "maximized openbox" \
      "maximized metacity" full_screen_on_x11; do
      screen=1280x720x24
      [[ "${case}" != resized && "${case}" != presses_drawn ]] || screen=1920x1080x24
      [[ "${case}" != legible ]] || screen=1920x1200x24
      SIZE_CASE=${case} XVFB_OPTIONS="-screen 0 ${screen}" "${ROOT}/scripts/with-display" \
        bash "$0" "${GAME}"
    done
    echo "window size: ok"
    return
  fi
  local -a case
  read -r -a case <<<"${SIZE_CASE}"
  "${case[@]}"
}

main "$@"
