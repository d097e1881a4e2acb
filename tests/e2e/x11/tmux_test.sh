#!/usr/bin/env bash
# The game played in a tmux session, under openbox, while another terminal is the active window
# when it starts: Play brings forward the terminal that shows the session (the tmux client's),
# never the one active at start. With no client attached to the session no terminal shows it,
# and Play leaves the game's window in front.
source "$(dirname "$0")/../lib.sh" "$1"

SOCKET= # the tmux server's, of this test alone
OTHER=  # the window of another terminal, active when the game starts

# in_session SESSION KEYS...: keys typed in the session's shell, whoever is attached.
in_session() {
  local session=$1
  shift
  tmux -S "${SOCKET}" send-keys -t "${session}" "$@"
}

other_found() {
  OTHER=$(xdotool search --classname '^other$' 2>/dev/null | head -n 1 || true)
  [[ -n "${OTHER}" ]] && xprop -id "${OTHER}" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '
}

# other_active: the other terminal made the active window, as the player left it.
other_active() {
  xdotool windowactivate --sync "${OTHER}" 2>/dev/null || true
  wait_for "the other terminal active" active "${OTHER}"
}

# openbox_caught_up: openbox has handled every request made before this one.
openbox_caught_up() {
  xdotool windowmove --sync "${WIN}" 600 400
}

# shown_by_a_client: the session in an xterm of its own; the game started in it while another
# terminal is active.
shown_by_a_client() {
  PATH="${BIN}:${PATH}" xterm -geometry 80x24+0+0 -e tmux -S "${SOCKET}" new-session -s shown \
    bash --norc --noprofile >"${WORK}/xterm.log" 2>&1 &
  local xterm=$!
  wait_for "the terminal that shows the session" xterm_found
  other_active
  in_session shown "combat_quorvel" Enter
  wait_for "the game's window" game_window_found
  wait_for "the menu" menu_shown
  click_play
  wait_for "the session's terminal active after Play" active "${TERMINAL}"
  in_session shown 5 Enter
  wait_for "the game's window active after the fight" active "${WIN}"
  wait_for "the menu after the fight" menu_shown
  press_key Escape
  wait_for "the game's end after Escape" game_ended
  GAME_PID=
  stop_process "${xterm}"
  wait_for "the terminal gone" terminal_gone
  next_case
}

# shown_by_none: a session with no client; the game started in it.
shown_by_none() {
  PATH="${BIN}:${PATH}" tmux -S "${SOCKET}" new-session -d -s alone bash --norc --noprofile
  other_active
  in_session alone "combat_quorvel" Enter
  wait_for "the game's window" game_window_found
  wait_for "the menu" menu_shown
  wait_for "the game's window active" active "${WIN}"
  click_play
  wait_for "the fight's screen" combat_screen_shown
  openbox_caught_up
  active "${WIN}" || fail "with no client of the session, Play made another window active"
  in_session alone 5 Enter
  wait_for "the menu after the fight" menu_shown
  press_key Escape
  wait_for "the game's end after Escape" game_ended
  GAME_PID=
  next_case
}

main() {
  on_own_display -screen 0 1920x1080x24
  local program
  for program in tmux xterm openbox; do
    command -v "${program}" >/dev/null || skip "${program} is not installed"
  done
  game_on_path
  SOCKET="${SCRATCH}/tmux"
  at_exit tmux -S "${SOCKET}" kill-server
  start_window_manager openbox
  xterm -name other -geometry 80x24+1000+500 -e sleep 600 >"${WORK}/other.log" 2>&1 &
  at_exit stop_process "$!"
  wait_for "the other terminal" other_found
  shown_by_a_client
  shown_by_none
  echo "tmux: ok"
}

main "$@"
