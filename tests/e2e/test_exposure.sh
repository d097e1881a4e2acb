#!/usr/bin/env bash
# A window passing over the game's and going away leaves the game to repaint what it uncovers
# (the server keeps no copy of hidden pixels: Xvfb -bs). The window shows again exactly what it
# showed: the menu, and the combat screen as the turn's start drew it while the fight waits at
# the terminal. Covered five times in a row at that wait: an Expose that reaches the game while
# it is busy can sit in Xlib's own queue, out of sight of a wait on the connection, and a single
# cover catches that only now and then.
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
  echo "exposure: ok"
}

main "$@"
