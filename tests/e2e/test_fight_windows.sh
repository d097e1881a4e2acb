#!/usr/bin/env bash
# The fight's two windows under real window managers (openbox, metacity): started from its
# terminal, the game opens beside it, Play brings the terminal to the front with the keyboard
# focus (the fight's answer is typed there), and the fight's end brings the game's window back
# with the focus (Escape there quits). The terminal is xterm, opened by the desktop entry (gio
# launch, Terminal=true), or opened first and the game typed at its shell; or the window active
# when the game started on a terminal of no window. Without a terminal (a pipe), the game's
# window stays in front during the fight, as it always has.
source "$(dirname "$0")/lib.sh" "$1"

TERMINAL= # the xterm's window
BIN=      # a folder on PATH with the game as combat_quorvel, as the desktop entry runs it

# xterm_found: an xterm, by its resource name, which the x-terminal-emulator wrappers (uxterm,
# lxterm) that a desktop entry may open keep while they change its class; sets TERMINAL.
xterm_found() {
  TERMINAL=$(xdotool search --classname '^xterm$' 2>/dev/null | head -n 1 || true)
  # Managed: framed by the window manager.
  [[ -n "${TERMINAL}" ]] && xprop -id "${TERMINAL}" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '
}

# game_window_found: the game's window on the display, whoever started the game; sets WIN and
# GAME_PID.
game_window_found() {
  WIN=$(xdotool search --name '^Combat Quorvel$' 2>/dev/null | head -n 1 || true)
  [[ -n "${WIN}" ]] || return 1
  GAME_PID=$(xprop -id "${WIN}" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')
  [[ -n "${GAME_PID}" ]] && keep_pid "${GAME_PID}"
}

# framed_rect WINDOW: "LEFT TOP RIGHT BOTTOM" of that window with its frame, on the screen.
framed_rect() {
  local x y width height
  local -a frame
  read -r x y width height <<<"$(xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }')"
  read -r -a frame <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null \
    | sed -n 's/.* = //p' | tr -d ,)"
  [[ -n "${height}" && ${#frame[@]} == 4 ]] || return 1
  echo "$((x - frame[0])) $((y - frame[2])) $((x + width + frame[1])) $((y + height + frame[3]))"
}

# side_by_side: the game's window and the terminal's, frames and all, on the screen and apart.
side_by_side() {
  local -a game terminal
  read -r -a game <<<"$(framed_rect "${WIN}")"
  read -r -a terminal <<<"$(framed_rect "${TERMINAL}")"
  [[ ${#game[@]} == 4 && ${#terminal[@]} == 4 ]] || return 1
  local -a size
  read -r -a size <<<"$(xdotool getdisplaygeometry)"
  ((game[0] >= 0 && game[1] >= 0 && game[2] <= size[0] && game[3] <= size[1])) || return 1
  ((terminal[0] >= 0 && terminal[1] >= 0 && terminal[2] <= size[0] && terminal[3] <= size[1])) \
    || return 1
  local apart=$((game[2] <= terminal[0] || terminal[2] <= game[0]))
  ((apart || game[3] <= terminal[1] || terminal[3] <= game[1]))
}

# active WINDOW: the window manager says that window is the active one.
active() {
  local id
  id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
  [[ -n "${id}" ]] && (($(printf '%d' "${id}") == $1))
}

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

# game_ended: the game, which this shell did not start, has gone.
game_ended() {
  ! kept_alive "${GAME_PID}"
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

terminal_gone() {
  ! xdotool search --classname '^xterm$' >/dev/null 2>&1
}

# by_hand WM: an xterm at the screen's left, a shell in it, and the game typed there.
by_hand() {
  PATH="${BIN}:${PATH}" xterm -geometry 80x24+0+0 -e bash --norc --noprofile \
    >"${WORK}/xterm.log" 2>&1 &
  local xterm=$!
  keep_pid "${xterm}"
  wait_for "$1: the terminal" xterm_found
  xdotool windowactivate --sync "${TERMINAL}" 2>/dev/null || true
  wait_for "$1: the terminal active" active "${TERMINAL}"
  sleep 0.3 # the shell's prompt
  xdotool type combat_quorvel
  xdotool key Return
  wait_for "$1: the game's window" game_window_found
  play_in_turn "$1, by hand"
  # The shell says how the game ended.
  xdotool type "echo \$? >'${WORK}/status'"
  xdotool key Return
  wait_for "$1: the game's status from the shell" test -s "${WORK}/status"
  [[ "$(<"${WORK}/status")" == 0 ]] || fail "$1, by hand: exit status $(<"${WORK}/status")"
  stop_process "${xterm}"
  wait_for "$1: the terminal gone" terminal_gone
  next_case
}

# active_at_start: the game on a terminal that has no window of its own (a pseudo-terminal, as
# tmux's or ssh's), started while an xterm not among its parents is active: that window is taken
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
  local program
  for program in xterm gio openbox metacity; do
    command -v "${program}" >/dev/null || skip "${program} is not installed"
  done
  [[ -x "${RUN_IN_PTY:-}" ]] || fail "RUN_IN_PTY names no program"
  readonly REAL_GAME=${GAME}
  BIN="${SCRATCH}/bin"
  mkdir -p "${BIN}"
  ln -s "$(realpath "${GAME}")" "${BIN}/combat_quorvel"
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
