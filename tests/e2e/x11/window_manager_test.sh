#!/usr/bin/env bash
# Under a real window manager (metacity, which asks zenity for its dialogs), the window's own
# close button clicked while the fight waits at the terminal: the window manager pings the game,
# which answers, so no "not responding" dialog comes in the 8 s that follow (metacity shows it
# about 5 s after an unanswered close); the fight goes on, ends with 5, and the close request
# kept ends the game with status 0.
source "$(dirname "$0")/../lib.sh" "$1"

TITLE_BAR= # the frame's height above the window, once the window manager has framed it

title_bar_known() {
  TITLE_BAR=$(frame_extent TOP) && [[ "${TITLE_BAR}" -gt 0 ]]
}

# metacity's dialogs are zenity windows of class metacity-dialog.
dialog_shown() {
  [[ -n "$(xdotool search --class metacity-dialog 2>/dev/null)" ]]
}

main() {
  skip_without metacity zenity
  start_window_manager metacity --replace --sm-disable
  open_input
  start_game "${INPUT}"
  wait_for "the window in a frame" title_bar_known
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"

  # The close button ends the title bar on the right, as wide as it is high, in metacity's theme.
  xdotool mousemove $(($(absolute X) + 1200 - TITLE_BAR / 2)) $(($(absolute Y) - TITLE_BAR / 2))
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  local deadline=$((SECONDS + 8)) # what the test watches, not a pause for the game
  while [[ "${SECONDS}" -lt "${deadline}" ]]; do
    ! dialog_shown || fail "metacity shows its 'not responding' dialog"
    expect_running "after its close button was clicked during the fight"
    sleep 0.1
  done
  send 5 # no action: the fight ends after Arzkalin's turn of this pass
  wait_exit
  expect_exit_status 0 "the close button"
  expect_ended_at_first_turn "close button under metacity"
  echo "window manager: ok"
}

main "$@"
