#!/usr/bin/env bash
# A window passing over the game's and going away leaves the game to repaint what it uncovers
# (the server keeps no copy of hidden pixels: Xvfb -bs). The window shows again exactly what it
# showed: the menu, and the combat screen as the turn's start drew it while the fight waits at
# the terminal. Covered five times in a row at that wait: an Expose that reaches the game while
# it is busy can sit in Xlib's own queue, out of sight of a wait on the connection, and a single
# cover catches that only now and then. And a window mapped long after the first frame shows the
# menu.
source "$(dirname "$0")/lib.sh" "$1"

uncovered_as_before() {
  shot uncovered 2>/dev/null && [[ "$(shot_difference before uncovered)" == 0 ]]
}

# expect_repainted WHERE: covers the window and takes the cover away again; the window is then
# the screenshot "before", taken by the caller. A repaint is a frame away: 10 s is ample.
expect_repainted() {
  "${COVER_WINDOW}" "${WIN}"
  WAIT_LIMIT=10 wait_for "repaint $1" uncovered_as_before
}

main() {
  on_own_display -bs
  [[ -x "${COVER_WINDOW:-}" ]] || fail "COVER_WINDOW names no program"
  open_input
  start_game "${INPUT}"
  shot before
  expect_repainted "of the menu"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  wait_for "the combat screen" combat_screen_shown
  shot before
  local cover
  for cover in 1 2 3 4 5; do
    expect_repainted "of the combat screen at the wait for an action, cover ${cover}"
  done
  send 5
  wait_menu
  quit_game
  next_case
  mapped_late
  echo "exposure: ok"
}

# map_state: the game's window's map state, as xwininfo says it (IsViewable once it shows).
map_state() {
  xwininfo -id "${WIN}" 2>/dev/null | sed -n 's/^ *Map State: //p'
}

# mapped_late: a window manager that takes its time maps the window long after the game drew
# its first frame, which the window, unmapped, did not keep: the menu is drawn again once it
# shows.
mapped_late() {
  start_window_manager openbox
  kill -STOP "${WM_PID}"
  launch_game
  # The first frame drawn, the game waits at the menu.
  local _
  for _ in $(seq 20); do
    quiet_for 0.5 && break
  done
  [[ "$(map_state)" == IsUnMapped ]] || fail "the window showed before its manager mapped it"
  kill -CONT "${WM_PID}"
  wait_for "the menu in the window mapped late" menu_shown
  quit_game
}

main "$@"
