#!/usr/bin/env bash
# The window follows the screen's dpi (Xft.dpi, as desktops set it for their scale): at 96 dpi
# 1200 x 600 as always, at 144 dpi 1800 x 900 and at 192 dpi 2400 x 1200, the menu drawn as the
# 1x menu scaled, and a click on the Play drawn there starts a fight; a change of Xft.dpi while
# the game runs, at the menu and during a fight, resizes the window.
source "$(dirname "$0")/../lib.sh" "$1"

# window_size: "WIDTH HEIGHT" of the game's window.
window_size() {
  xwininfo -id "${WIN}" | sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd ' '
}

sized() {
  [[ "$(window_size)" == "$1" ]]
}

# menu_drawn_scaled PERCENT: the window shows the 1x menu scaled (drawn_scaled).
menu_drawn_scaled() {
  shot scaled 2>/dev/null && drawn_scaled "${WORK}/menu-1x.png" scaled "$1"
}

# at_dpi DPI: one case on a large screen of its own set to that dpi.
at_dpi() {
  local scale=$(($1 * 100 / 96))
  echo "Xft.dpi: $1" | xrdb -merge
  open_input
  launch_game "${INPUT}"
  wait_for "a window of $((12 * scale)) x $((6 * scale)) at $1 dpi" sized \
    "$((12 * scale)) $((6 * scale))"
  wait_menu_at "${scale}"
  if [[ "$1" == 96 ]]; then
    shot menu-1x
    cp "${WORK}/menu-1x.png" "${MENU_1X}"
  else
    cp "${MENU_1X}" "${WORK}/menu-1x.png"
    wait_for "the menu drawn at ${scale} %" menu_drawn_scaled "${scale}"
  fi
  click $((PLAY_BUTTON[0] * scale / 100)) $((PLAY_BUTTON[1] * scale / 100))
  wait_turn 1 || fail "a click on the Play drawn at $1 dpi started no fight"
  send 5
  wait_menu_at "${scale}"
  click $((QUIT_BUTTON[0] * scale / 100)) $((QUIT_BUTTON[1] * scale / 100))
  wait_exit
  expect_exit_status 0 "Quit at $1 dpi"
}

# wait_menu_at PERCENT: the menu back, its Play's left strip blue where the scale puts it.
menu_back_at() {
  shot probe 2>/dev/null || return 1
  [[ "$(pixel probe $((530 * $1 / 100)) $((300 * $1 / 100)))" == "${BLUE}" ]]
}

wait_menu_at() {
  wait_for "the menu back at $1 %" menu_back_at "$1"
}

# fight_at PERCENT: the first enemy's panel where the scale puts its blue corner, and no menu.
fight_at() {
  shot probe 2>/dev/null || return 1
  [[ "$(pixel probe $((541 * $1 / 100)) $((256 * $1 / 100)))" == "${BLUE}" ]] \
    && ! menu_back_at "$1"
}

# set_dpi DPI: the desktop's scale changed, as GNOME on X11 changes it while programs run.
set_dpi() {
  echo "Xft.dpi: $1" | xrdb -merge
}

# followed: the window opened at 96 dpi takes the new size when Xft.dpi changes, at the menu
# (192 dpi: 2400 x 1200) and while a fight waits at the terminal (144 dpi: 1800 x 900), and is
# drawn at the new scale, its buttons clicked where drawn.
followed() {
  set_dpi 96
  open_input
  launch_game "${INPUT}"
  wait_for "a window of 1200 x 600" sized "1200 600"
  wait_menu_at 100
  set_dpi 192
  wait_for "a window of 2400 x 1200 once Xft.dpi is 192" sized "2400 1200"
  cp "${MENU_1X}" "${WORK}/menu-1x.png"
  wait_for "the menu drawn at 200 %" menu_drawn_scaled 200
  click $((PLAY_BUTTON[0] * 2)) $((PLAY_BUTTON[1] * 2))
  wait_turn 1 || fail "a click on the Play drawn at 192 dpi started no fight"
  set_dpi 144
  wait_for "a window of 1800 x 900 once Xft.dpi is 144 during a fight" sized "1800 900"
  wait_for "the fight drawn at 150 %" fight_at 150
  send 5
  wait_menu_at 150
  click $((QUIT_BUTTON[0] * 3 / 2)) $((QUIT_BUTTON[1] * 3 / 2))
  wait_exit
  expect_exit_status 0 "Quit after Xft.dpi changed"
  expect_ended_at_first_turn "a fight whose dpi changed"
}

main() {
  command -v xrdb >/dev/null || skip "xrdb is not installed"
  if [[ -z "${HIDPI_CASE:-}" ]]; then
    make_scratch
    local dpi
    for dpi in 96 144 192 followed; do
      HIDPI_CASE=${dpi} MENU_1X="${SCRATCH}/menu-1x.png" XVFB_OPTIONS="-screen 0 3840x2160x24" \
        "${ROOT}/scripts/with-display" bash "$0" "${GAME}"
    done
    echo "hidpi: ok"
    return
  fi
  if [[ "${HIDPI_CASE}" == followed ]]; then
    followed
    return
  fi
  at_dpi "${HIDPI_CASE}"
}

main "$@"
