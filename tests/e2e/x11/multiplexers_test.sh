#!/usr/bin/env bash
# The game played in a tmux or GNU screen session, under openbox, while another terminal is the
# active window when it starts: Play brings forward the terminal that shows the session (the
# multiplexer's client's), never the one active at start; for a tmux inside another's session, the
# outer client's. With no client attached to the session no terminal shows it, and Play leaves the
# game's window in front.
source "$(dirname "$0")/../lib.sh" "$1"

SOCKET= # the tmux server's, of this test alone
OTHER=  # the window of another terminal, active when the game starts

# session_in_terminal tmux|screen SESSION: the session started in an xterm, its client's.
session_in_terminal() {
  local -a command=(screen -S "$2")
  [[ "$1" == screen ]] || command=(tmux -S "${SOCKET}" new-session -s "$2")
  PATH="${BIN}:${PATH}" xterm -geometry 80x24+0+0 -e "${command[@]}" bash --norc --noprofile \
    >"${WORK}/xterm.log" 2>&1 &
}

# detached_session tmux|screen SESSION: the session started with no client.
detached_session() {
  if [[ "$1" == screen ]]; then
    PATH="${BIN}:${PATH}" screen -dmS "$2" bash --norc --noprofile
  else
    PATH="${BIN}:${PATH}" tmux -S "${SOCKET}" new-session -d -s "$2" bash --norc --noprofile
  fi
}

# type_in tmux|screen SESSION TEXT: a line typed in the session's shell, whoever is attached.
type_in() {
  if [[ "$1" == screen ]]; then
    screen -S "$2" -X stuff "$3"$'\n'
  else
    tmux -S "${SOCKET}" send-keys -t "$2" "$3" Enter
  fi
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

# session_ready tmux|screen SESSION: the multiplexer takes keys for the session.
session_ready() {
  if [[ "$1" == screen ]]; then
    screen -S "$2" -Q echo "" >/dev/null 2>&1
  else
    tmux -S "${SOCKET}" has-session -t "$2" 2>/dev/null
  fi
}

# game_in MULTIPLEXER SESSION: the game typed in the session while the other terminal is active.
game_in() {
  wait_for "$1's session" session_ready "$1" "$2"
  other_active
  type_in "$1" "$2" combat_quorvel
  wait_for "the game's window in $1" game_window_found
  wait_for "the menu in $1" menu_shown
}

# the_end MULTIPLEXER SESSION: the fight ended at the session, Escape in the window quits.
the_end() {
  type_in "$1" "$2" 5
  wait_for "the menu after the fight in $1" menu_shown
  press_key Escape
  wait_for "the game's end after Escape in $1" game_ended
  GAME_PID=
}

# shown_by_a_client MULTIPLEXER: the session in an xterm of its own.
shown_by_a_client() {
  session_in_terminal "$1" shown
  local xterm=$!
  wait_for "the terminal that shows the $1 session" xterm_found
  game_in "$1" shown
  click_play
  wait_for "the session's terminal active after Play in $1" active "${TERMINAL}"
  the_end "$1" shown
  stop_process "${xterm}"
  wait_for "the terminal gone" terminal_gone
  next_case
}

# shown_through_two_tmux: a tmux session whose client runs in another tmux's session, in an xterm:
# the terminal is the outer client's.
shown_through_two_tmux() {
  session_in_terminal tmux outer
  local xterm=$!
  wait_for "the terminal that shows the outer session" xterm_found
  wait_for "the outer session" session_ready tmux outer
  # tmux refuses to nest unless told to.
  type_in tmux outer \
    "env -u TMUX tmux -S '${SOCKET}-inner' new-session -s inner bash --norc --noprofile"
  local outer=${SOCKET}
  SOCKET=${outer}-inner
  game_in tmux inner
  click_play
  wait_for "the outer session's terminal active after Play" active "${TERMINAL}"
  the_end tmux inner
  tmux -S "${SOCKET}" kill-server
  SOCKET=${outer}
  stop_process "${xterm}"
  wait_for "the terminal gone" terminal_gone
  next_case
}

# shown_by_none MULTIPLEXER: a session with no client.
shown_by_none() {
  detached_session "$1" alone
  game_in "$1" alone
  wait_for "the game's window active in $1" active "${WIN}"
  click_play
  wait_for "the fight's screen in $1" combat_screen_shown
  # openbox has handled every request made before this one, an activation at Play included.
  xdotool windowmove --sync "${WIN}" 600 400
  active "${WIN}" || fail "in $1 with no client of the session, Play made another window active"
  the_end "$1" alone
  next_case
}

main() {
  on_own_display -screen 0 1920x1080x24
  skip_without tmux screen xterm openbox
  game_on_path
  SOCKET="${SCRATCH}/tmux"
  at_exit tmux -S "${SOCKET}" kill-server
  at_exit tmux -S "${SOCKET}-inner" kill-server
  # screen's sockets, of this test alone.
  export SCREENDIR="${SCRATCH}/screen"
  mkdir -m 700 "${SCREENDIR}"
  # A screen session outlives its terminal, detached.
  at_exit screen -S shown -X quit
  at_exit screen -S alone -X quit
  start_window_manager openbox
  xterm -name other -geometry 80x24+1000+500 -e sleep 600 >"${WORK}/other.log" 2>&1 &
  at_exit stop_process "$!"
  wait_for "the other terminal" other_found
  local multiplexer
  for multiplexer in tmux screen; do
    shown_by_a_client "${multiplexer}"
    shown_by_none "${multiplexer}"
  done
  shown_through_two_tmux
  echo "multiplexers: ok"
}

main "$@"
