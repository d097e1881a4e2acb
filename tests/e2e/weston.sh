# weston as the test's Wayland compositor, a window on the test's own X server whose seat xdotool
# drives: the game runs as its Wayland client, and the X tests' helpers look at and click the
# game's surface through it. Sourced after lib.sh, whose shot and click it replaces with the
# game's surface on weston's output, in the layout's units (1200 x 600 at any scale).
# Usage: source "$(dirname "$0")/weston.sh"; on_own_display -screen 0 3840x2160x24;
# start_weston SCALE; launch_on_wayland [INPUT]; ...
# shellcheck shell=bash
# shellcheck source=scripts/weston-lib.sh
source "${ROOT}/scripts/weston-lib.sh"

# weston's size in layout units, where the game's decorated window fits, and where its X window
# is put (twice as large at scale 2, it fits the test's screen): the pointer leaves it by the
# screen's corner, which weston's pointer follows to its panel, over no window of the game's.
readonly WESTON_SIZE=(1400 800) WESTON_AT=(100 100) OUTSIDE_WESTON=(0 0)

# The running weston: its pid, its X window, its output's scale, its socket and its log (with
# the protocol it spoke, WAYLAND_DEBUG=server).
WESTON_PID=
WESTON_WIN=
WESTON_SCALE=
WESTON_SOCKET=
WESTON_LOG=
# The game's surface and its title bar (libdecor's) on weston's output: left, top, right,
# bottom, in layout units.
SURFACE=()
TITLE_BAR=()

# need_weston: the test is skipped where weston cannot run.
need_weston() {
  local tool
  for tool in weston weston-debug; do
    command -v "${tool}" >/dev/null || skip "${tool} is not installed"
  done
}

weston_window_found() {
  kept_alive "${WESTON_PID}" || fail "weston ended" "${WESTON_LOG}"
  WESTON_WIN=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n 1 || true)
  # weston opens its window before it listens, and a weston killed before it on the same socket
  # leaves the socket's file: only an answer on the socket says a client would reach it.
  [[ -n "${WESTON_WIN}" && -n "$(weston_scene_graph "${WESTON_SOCKET}")" ]]
}

# start_weston SCALE: a weston of that output scale, in a runtime folder and home of its own,
# read from no configuration; returns once its socket and its window are there.
start_weston() {
  local dir="${SCRATCH}/weston-$1"
  mkdir -p "${dir}/run" "${dir}/home"
  chmod 700 "${dir}/run"
  export XDG_RUNTIME_DIR="${dir}/run"
  WESTON_SCALE=$1
  WESTON_SOCKET="wayland-quorvel-$1"
  WESTON_LOG="${dir}/weston.log"
  HOME="${dir}/home" XDG_CONFIG_HOME="${dir}/home/.config" weston_launch "${WESTON_SOCKET}" \
    "${WESTON_LOG}" "${WESTON_SIZE[@]}" --scale="$1"
  WESTON_PID=$!
  keep_pid "${WESTON_PID}"
  # shellcheck disable=SC2034 # read by game.sh
  GAME_SERVER=(weston "${WESTON_PID}")
  at_exit stop_group "${WESTON_PID}"
  describe_on_failure "weston's views (pid, role, left, top, right, bottom, label)" scene_now
  wait_for "weston running" weston_window_found
  xdotool windowmove "${WESTON_WIN}" "${WESTON_AT[@]}"
  # lib.sh's press_key puts the pointer in WIN: weston's, whose seat gives the keys to the game.
  # shellcheck disable=SC2034 # read by lib.sh
  WIN=${WESTON_WIN}
}

# stop_weston: ends the weston that runs, and what it started, and waits for them to go.
stop_weston() {
  # shellcheck disable=SC2034 # read by game.sh
  GAME_SERVER=()
  stop_group "${WESTON_PID}"
  WESTON_PID=
}

# scene_now: the views of the weston that runs, for a failure's report.
scene_now() {
  [[ -z "${WESTON_PID}" ]] || weston_views "${WESTON_SOCKET}"
  echo "the game's surface as last read: ${SURFACE[*]:-none}"
}

# game_view: weston_game_view of the game that runs.
game_view() {
  weston_game_view "${WESTON_SOCKET}" "${GAME_PID}"
}

# surface_found: the game's toplevel is on weston's output; sets SURFACE and TITLE_BAR, the
# sub-surface just above it as wide as it.
surface_found() {
  local view
  view=$(game_view)
  [[ "$(wc -l <<<"${view}")" == 2 ]] || return 1
  read -r -a SURFACE <<<"$(sed -n 2p <<<"${view}")"
  [[ ${#SURFACE[@]} == 4 ]] || return 1
  local bar
  bar=$(weston_views "${WESTON_SOCKET}" | awk -v pid="${GAME_PID}" \
    -v left="${SURFACE[0]}" -v right="${SURFACE[2]}" -v top="${SURFACE[1]}" '
    $1 == pid && $2 == "wl_subsurface" && $3 == left && $5 == right && $6 == top {
      print $3, $4, $5, $6
      exit
    }')
  read -r -a TITLE_BAR <<<"${bar}"
}

# launch_on_wayland [INPUT_FILE]: launch_game's twin: the game as weston's client, with that
# standard input; returns once its surface is on weston's output.
launch_on_wayland() {
  local input=${1:-/dev/null}
  WAYLAND_DISPLAY=${WESTON_SOCKET} "${GAME}" <"${input}" >"${WORK}/stdout" 2>"${WORK}/stderr" &
  GAME_PID=$!
  keep_pid "${GAME_PID}"
  wait_for "the game's toplevel on weston" surface_found
}

# start_on_wayland [INPUT_FILE]: launch_on_wayland, then waits for the menu.
start_on_wayland() {
  launch_on_wayland "$@"
  wait_for "menu on weston" menu_shown
}

# shot_output NAME: the game's surface as weston's output shows it, at the output's pixels, where
# weston shows it now: weston 16 may first show a new window at scale 2 at half its size.
shot_output() {
  surface_found || return 1
  local s=${WESTON_SCALE}
  local size="$(((SURFACE[2] - SURFACE[0]) * s))x$(((SURFACE[3] - SURFACE[1]) * s))"
  timeout 20 import -window "${WESTON_WIN}" \
    -crop "${size}+$((SURFACE[0] * s))+$((SURFACE[1] * s))" +repage "${WORK}/$1.png"
}

# shot NAME: lib.sh's, for the game on weston: its surface in layout units, one pixel of each
# square of the output's.
shot() {
  shot_output "$1" || return 1
  [[ "${WESTON_SCALE}" == 1 ]] || mogrify -sample "$((100 / WESTON_SCALE))%" "${WORK}/$1.png"
}

# pointer_to X Y: weston's pointer at that point of its output, in output pixels. weston moves
# its pointer by the X pointer's motion, and puts it where that pointer enters its window: the
# pointer leaves and comes back. GLFW takes no position from the entry: it moves on once in. On
# its way out, weston's pointer passes over nothing of the game's: libdecor draws its frame
# again whenever the pointer enters or leaves it, and answers nothing meanwhile.
pointer_to() {
  xdotool mousemove "${OUTSIDE_WESTON[@]}"
  pointer_in "${WESTON_WIN}" "$(($1 - 2))" "$2"
  sleep 0.05
  pointer_in "${WESTON_WIN}" "$1" "$2"
  sleep 0.05
}

# click_output X Y: a held click at that point of weston's output, in layout units.
click_output() {
  pointer_to "$(($1 * WESTON_SCALE))" "$(($2 * WESTON_SCALE))"
  hold_button
}

# click X Y: lib.sh's, for the game on weston: a held click at that point of its surface.
click() {
  click_output "$((SURFACE[0] + $1))" "$((SURFACE[1] + $2))"
}

# pointer_away: the pointer off weston's window; weston's waits on its panel, off the game.
pointer_away() {
  xdotool mousemove "${OUTSIDE_WESTON[@]}"
}

# title_bar_found: surface_found, and libdecor's title bar is there too: it may come a little
# after the surface.
title_bar_found() {
  surface_found && [[ ${#TITLE_BAR[@]} == 4 ]]
}

# click_close_button: a held click on the close button libdecor draws at its title bar's right.
click_close_button() {
  wait_for "libdecor's title bar on weston" title_bar_found
  click_output "$((TITLE_BAR[2] - 14))" "$((TITLE_BAR[1] + 12))"
}

# log_lines: how many lines weston's log holds now, where ping_delays may start.
log_lines() {
  wc -l <"${WESTON_LOG}"
}

# ping_delays LINE: weston_ping_delays of weston's log, from after that line on.
ping_delays() {
  weston_ping_delays "${WESTON_LOG}" "$1"
}
