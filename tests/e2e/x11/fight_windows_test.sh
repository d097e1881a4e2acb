#!/usr/bin/env bash
# The fight's two windows under real window managers (openbox, metacity): started from its
# terminal, the game opens beside it, Play brings the terminal to the front with the keyboard
# focus (the fight's answer is typed there), and the fight's end brings the game's window back
# with the focus (Escape there quits). The terminal is xterm, opened by the desktop entry (gio
# launch, Terminal=true), or opened first and the game typed at its shell; or the window active
# when the game started on a terminal of no window. Without a terminal (a pipe), the game's
# window stays in front during the fight, as it always has.
source "$(dirname "$0")/../lib.sh" "$1"

# play_in_turn LABEL: Play clicked, the terminal active, the fight's end typed where the focus
# is, the game's window active again, and Escape typed where the focus is quits.
play_in_turn() {
  wait_for "$1: the game's window beside the terminal" side_by_side
  wait_for "$1: the menu" menu_shown
  click_play
  wait_for "$1: the terminal active after Play" active "${TERMINAL}"
  sleep 0.3 # the first turn's prompt is printed just before the read
  xdotool type 5
  xdotool key Return
  wait_for "$1: the game's window active after the fight" active "${WIN}"
  wait_for "$1: the menu after the fight" menu_shown
  xdotool key Escape
  wait_for "$1: the game's end after Escape" game_ended
  GAME_PID=
}

# from_desktop_entry WM: the desktop entry launched as a desktop's menu does.
from_desktop_entry() {
  PATH="${BIN}:${PATH}" gio launch "${ROOT}/data/combat-quorvel.desktop" 2>"${WORK}/gio.log" &
  wait_for "$1: the terminal of the desktop entry" xterm_found
  wait_for "$1: the game's window" game_window_found
  play_in_turn "$1, desktop entry"
  # The terminal goes with the game.
  wait_for "$1: the terminal gone with the game" terminal_gone
  next_case
}

# by_hand WM: an xterm at the screen's left, a shell in it, and the game typed there.
by_hand() {
  shell_in_terminal 80x24+0+0 "$1"
  xdotool type combat_quorvel
  xdotool key Return
  wait_for "$1: the game's window" game_window_found
  play_in_turn "$1, by hand"
  # The shell says how the game ended.
  xdotool type "echo \$? >'${WORK}/status'"
  xdotool key Return
  wait_for "$1: the game's status from the shell" test -s "${WORK}/status"
  [[ "$(<"${WORK}/status")" == 0 ]] || fail "$1, by hand: exit status $(<"${WORK}/status")"
  stop_process "${XTERM}"
  wait_for "$1: the terminal gone" terminal_gone
  next_case
}

# active_at_start: the game on a terminal that has no window of its own (a pseudo-terminal, as
# ssh's), started while an xterm not among its parents is active: that window is taken
# for its terminal, beside it, to the front for the fight and left for the game's after it.
active_at_start() {
  xterm -geometry 80x24+0+0 -e sleep 600 >"${WORK}/xterm.log" 2>&1 &
  local xterm=$!
  keep_pid "${xterm}"
  wait_for "the xterm" xterm_found
  xdotool windowactivate --sync "${TERMINAL}" 2>/dev/null || true
  wait_for "the xterm active" active "${TERMINAL}"
  wrap_game pty "\"${RUN_IN_PTY}\" \"${REAL_GAME}\""
  open_input
  start_game "${INPUT}"
  wait_for "the game's window beside the xterm active at start" side_by_side
  click_play
  wait_for "the xterm active after Play" active "${TERMINAL}"
  wait_turn 1 || fail "the fight ended before its first turn"
  send 5
  wait_for "the game's window active after the fight" active "${WIN}"
  wait_menu
  quit_game "Quit after the fight at a terminal with no window"
  GAME=${REAL_GAME}
  stop_process "${xterm}"
  wait_for "the xterm gone" terminal_gone
  next_case
}

# without_terminal: the game's input a pipe: Play leaves its window active.
without_terminal() {
  open_input
  start_game "${INPUT}"
  wait_for "the game's window active" active "${WIN}"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  active "${WIN}" || fail "without a terminal, another window became active during the fight"
  send 5
  wait_menu
  quit_game "Quit without a terminal"
  next_case
}

main() {
  on_own_display -screen 0 1920x1080x24
  skip_without xterm gio openbox metacity
  [[ -x "${RUN_IN_PTY:-}" ]] || fail "RUN_IN_PTY names no program"
  readonly REAL_GAME=${GAME}
  game_on_path
  show_on_failure "gio" "${WORK}/gio.log"
  local wm
  for wm in openbox metacity; do
    start_window_manager "${wm}"
    from_desktop_entry "${wm}"
    by_hand "${wm}"
    if [[ "${wm}" == openbox ]]; then
      active_at_start
      without_terminal
    fi
    stop_group "${WM_PID}"
    # The next one is seen running by the check window it names.
    xprop -root -remove _NET_SUPPORTING_WM_CHECK
  done
  echo "fight windows: ok"
}

main "$@"
