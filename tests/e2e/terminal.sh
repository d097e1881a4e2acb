# shellcheck shell=bash
# The terminal a test opens beside the game, and the windows' places and activation, under a
# window manager. Sourced by lib.sh.

TERMINAL= # the xterm's window
BIN=      # a folder on PATH with the game as combat_quorvel, as the desktop entry runs it

# game_on_path: BIN made, for a terminal's shell or the desktop entry to find the game there.
game_on_path() {
  BIN="${SCRATCH}/bin"
  mkdir -p "${BIN}"
  ln -sf "$(realpath "${GAME}")" "${BIN}/combat_quorvel"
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
  [[ -n "${GAME_PID}" ]]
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
  id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
  [[ -n "${id}" ]] && (($(printf '%d' "${id}") == $1))
}

# game_ended: the game, which this shell did not start, has gone.
game_ended() {
  ! kill -0 "${GAME_PID}" 2>/dev/null
}

# terminal_gone: no xterm left on the display.
terminal_gone() {
  ! xdotool search --classname '^xterm$' >/dev/null 2>&1
}

# side_by_side: the game's window and the terminal's, frames and all, on the screen and apart.
side_by_side() {
  local -a game terminal
  read -r -a game <<<"$(framed_rect "${WIN}")"
  read -r -a terminal <<<"$(framed_rect "${TERMINAL}")"
  [[ ${#game[@]} == 4 && ${#terminal[@]} == 4 ]] || return 1
  local -a size
  # The root window's size: xdotool's display geometry is one monitor's where RandR lists several.
  read -r -a size <<<"$(xwininfo -root | awk '/^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
    END { print w, h }')"
  ((game[0] >= 0 && game[1] >= 0 && game[2] <= size[0] && game[3] <= size[1])) || return 1
  ((terminal[0] >= 0 && terminal[1] >= 0 && terminal[2] <= size[0] && terminal[3] <= size[1])) \
    || return 1
  local apart=$((game[2] <= terminal[0] || terminal[2] <= game[0]))
  ((apart || game[3] <= terminal[1] || terminal[3] <= game[1]))
}
