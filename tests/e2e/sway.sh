# sway as the test's Wayland compositor, on its X11 backend inside the test's own X server, whose
# pointer xdotool drives: the game runs as its client, and the tests look at sway's output window
# and read the game's place from sway's tree. sway refuses to run as root: as root, it runs as
# nobody, in folders of its own that root's game can still reach. Sourced after lib.sh, on an X
# screen of at least 2400 x 1400, sway's output.
# Usage: source "$(dirname "$0")/sway.sh"; start_sway NAME; start_on_sway [INPUT]; ...
# shellcheck shell=bash

SWAY_RUNTIME= # sway's XDG_RUNTIME_DIR, where its sockets are
SWAY_PID=     # the pid of the sway that runs, and of its process group
GAME_RECT=()  # x y width height: the game's window in the output's logical pixels

# What runs a command as the user sway runs as: nothing but the command, or setpriv as root.
AS_COMPOSITOR_USER=()

# need_sway: the test is skipped where sway cannot run.
need_sway() {
  skip_without sway swaymsg python3
}

sway_socket() {
  compgen -G "${SWAY_RUNTIME}/sway-ipc.*.sock" | head -n 1
}

# sway_ready: sway answers on its socket and has its output: it takes clients.
sway_ready() {
  [[ -S "${SWAY_RUNTIME}/wayland-1" && -n "$(sway_socket)" ]] || return 1
  sway_says -t get_outputs 2>/dev/null | grep -q '"name": "X11-1"'
}

sway_says() {
  SWAYSOCK=$(sway_socket) swaymsg "$@"
}

# start_sway NAME: a sway with a runtime folder and log of that name; returns once it takes
# clients.
start_sway() {
  SWAY_RUNTIME="${SCRATCH}/sway-$1"
  mkdir -m 700 "${SWAY_RUNTIME}"
  # The game's window without sway's frame: at scale 2 its 1200 points fill the output's width, and
  # the window is on the output whole. Floating at its own size, as sway would tile a window that
  # can be resized.
  printf '%s\n' 'output X11-1 mode 2400x1400 scale_filter nearest' \
    'for_window [app_id="combat-quorvel"] floating enable, border none' >"${SCRATCH}/sway.config"
  if [[ "$(id -u)" == 0 ]]; then
    AS_COMPOSITOR_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown nobody:nogroup "${SWAY_RUNTIME}"
    chmod 755 "${SCRATCH}"
    chmod 644 "${SCRATCH}/sway.config"
  fi
  # In a process group of its own, with whatever it starts: sway 1.10 and later go on when their
  # X server ends, and the test's end ends the group.
  XDG_RUNTIME_DIR="${SWAY_RUNTIME}" HOME="${SWAY_RUNTIME}" WLR_BACKENDS=x11 WLR_RENDERER=pixman \
    setsid "${AS_COMPOSITOR_USER[@]}" sway -c "${SCRATCH}/sway.config" \
    >"${WORK}/sway-$1.log" 2>&1 &
  SWAY_PID=$!
  keep_pid "${SWAY_PID}"
  # shellcheck disable=SC2034 # read by game.sh
  GAME_SERVER=(sway "${SWAY_PID}")
  at_exit stop_group "${SWAY_PID}"
  show_on_failure "sway log" "${WORK}/sway-$1.log"
  wait_for "sway running" sway_ready
}

# game_placed: GAME_RECT from sway's tree, once the window of app_id combat-quorvel is there.
game_placed() {
  local rect
  rect=$(sway_says -t get_tree 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("app_id") == "combat-quorvel":
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
        return True
    return any(walk(c) for c in node.get("nodes", []) + node.get("floating_nodes", []))
walk(json.load(sys.stdin))') || return 1
  read -r -a GAME_RECT <<<"${rect}"
  [[ ${#GAME_RECT[@]} == 4 ]]
}

# placed_on_sway: game_placed, and a window of the game on the X server is a failure: GLFW falls
# back to X11 when the Wayland display cannot be reached.
placed_on_sway() {
  ! window_found || fail "the game opened an X11 window instead of a Wayland one"
  game_placed
}

# sway's output window on the test's X server: the one top-level window of the output's mode.
output_window() {
  WIN=$(xwininfo -root -children 2>/dev/null | awk '/ 2400x1400\+/ { print $1; exit }')
  [[ -n "${WIN}" ]]
}

# blue_at SCALE X Y: the output shows blue at that point of the game's window, at that scale.
blue_at() {
  shot output 2>/dev/null || return 1
  local x=$(($1 * (GAME_RECT[0] + $2))) y=$(($1 * (GAME_RECT[1] + $3)))
  [[ "$(pixel output "${x}" "${y}")" == "${BLUE}" ]]
}

# click_game SCALE X Y: a held click at that point of the game's window, the pointer moved a
# pixel first inside it (a click right as the pointer enters counts where it last moved).
click_game() {
  local x=$(($1 * (GAME_RECT[0] + $2))) y=$(($1 * (GAME_RECT[1] + $3)))
  xdotool mousemove --window "${WIN}" "$((x - $1))" "${y}"
  sleep 0.05
  click "${x}" "${y}"
}

# start_on_sway [INPUT_FILE]: the game as sway's client, with that standard input (default:
# none); returns once sway shows its menu, the window whole at scale 1.
start_on_sway() {
  XDG_RUNTIME_DIR="${SWAY_RUNTIME}" WAYLAND_DISPLAY=wayland-1 "${GAME}" <"${1:-/dev/null}" \
    >"${WORK}/stdout" 2>"${WORK}/stderr" &
  # shellcheck disable=SC2034 # read by lib.sh
  GAME_PID=$!
  keep_pid "${GAME_PID}"
  wait_for "the game's window (app_id combat-quorvel) in sway" placed_on_sway
  wait_for "sway's output window" output_window
  # sway floats the game's window at its size: the output shows it whole, the menu's Play blue.
  [[ "${GAME_RECT[2]} ${GAME_RECT[3]}" == "1200 600" ]] \
    || fail "the window is ${GAME_RECT[2]} x ${GAME_RECT[3]}, not 1200 x 600"
  wait_for "the menu on sway" blue_at 1 530 300
}
