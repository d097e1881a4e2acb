# shellcheck shell=bash
# The terminal a test opens beside the game, and the windows' places and activation, under a
# window manager. Sourced by lib.sh.

TERMINAL= # the xterm's window
XTERM=    # its process, where shell_in_terminal started it
BIN=      # a folder on PATH with the game as combat_quorvel, as the desktop entry runs it

# game_on_path: BIN made, for a terminal's shell or the desktop entry to find the game there.
game_on_path() {
  BIN="${SCRATCH}/bin"
  mkdir -p "${BIN}"
  ln -sf "$(realpath "${GAME}")" "${BIN}/combat_quorvel"
}

# shell_in_terminal GEOMETRY LABEL: an xterm there with a shell in it, the game on its PATH, made
# the active window, its prompt shown; sets TERMINAL and XTERM.
shell_in_terminal() {
  PATH="${BIN}:${PATH}" xterm -geometry "$1" -e bash --norc --noprofile >"${WORK}/xterm.log" 2>&1 &
  # shellcheck disable=SC2034 # read by the tests
  XTERM=$!
  keep_pid "${XTERM}"
  wait_for "$2: the terminal" xterm_found
  xdotool windowactivate --sync "${TERMINAL}" 2>/dev/null || true
  wait_for "$2: the terminal active" active "${TERMINAL}"
  sleep 0.3 # the shell's prompt
}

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

# active WINDOW: the window manager says that window is the active one.
active() {
  local id
  id=$(active_window)
  [[ -n "${id}" ]] && (($(printf '%d' "${id}") == $1))
}

# game_ended: the game, which this shell did not start, has gone.
game_ended() {
  ! kept_alive "${GAME_PID}"
}

# terminal_gone: no xterm left on the display.
terminal_gone() {
  ! xdotool search --classname '^xterm$' >/dev/null 2>&1
}

# side_by_side: the game's window and the terminal's, frames and all, on the screen and apart.
side_by_side() {
  local -a game_rect terminal_rect root_size
  read -r -a game_rect <<<"$(framed_rect "${WIN}")"
  read -r -a terminal_rect <<<"$(framed_rect "${TERMINAL}")"
  [[ ${#game_rect[@]} == 4 && ${#terminal_rect[@]} == 4 ]] || return 1
  # The root window's size: xdotool's display geometry is one monitor's where RandR lists several.
  read -r -a root_size <<<"$(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print w, h }')"
  on_root "${game_rect[@]}" && on_root "${terminal_rect[@]}" || return 1
  local apart=$((game_rect[2] <= terminal_rect[0] || terminal_rect[2] <= game_rect[0]))
  ((apart || game_rect[3] <= terminal_rect[1] || terminal_rect[3] <= game_rect[1]))
}

# on_root LEFT TOP RIGHT BOTTOM: within root_size, side_by_side's.
on_root() {
  (($1 >= 0 && $2 >= 0 && $3 <= root_size[0] && $4 <= root_size[1]))
}
