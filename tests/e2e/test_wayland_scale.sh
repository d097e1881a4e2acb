#!/usr/bin/env bash
# On Wayland, a change of the output's scale while a fight waits at the terminal draws the
# fight's screen again at the new scale, at once: sway (on its X11 backend, inside the test's
# own X server, whose pointer xdotool drives) shows the game's window, a click on Play starts a
# fight, and the output goes from scale 1 to 2. sway refuses to run as root: as root, it runs as
# nobody, in folders of its own that root's game can still reach.
source "$(dirname "$0")/lib.sh" "$1"

SWAY_RUNTIME= # sway's XDG_RUNTIME_DIR, where its sockets are
GAME_RECT=()  # x y width height: the game's window in the output's logical pixels

# What runs a command as the user sway runs as: nothing but the command, or setpriv as root.
AS_COMPOSITOR_USER=()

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

start_sway() {
  SWAY_RUNTIME="${SCRATCH}/sway-runtime"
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
    setsid "${AS_COMPOSITOR_USER[@]}" sway -c "${SCRATCH}/sway.config" >"${WORK}/sway.log" 2>&1 &
  at_exit stop_group "$!"
  show_on_failure "sway log" "${WORK}/sway.log"
  show_on_failure "the last look at the fight's screen at scale 2" "${WORK}/scale-look"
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

# window_shot SCALE NAME: the game's window, cut from a screenshot of the output at that scale.
window_shot() {
  shot output 2>/dev/null || return 1
  local size="$(($1 * GAME_RECT[2]))x$(($1 * GAME_RECT[3]))"
  local at="+$(($1 * GAME_RECT[0]))+$(($1 * GAME_RECT[1]))"
  convert "${WORK}/output.png" -crop "${size}${at}" +repage "${WORK}/$2.png"
}

# drawn_again_at_2x: the window shows the fight's screen of scale 1 at twice the size but for
# the edges of shapes, and some pixels differ: a frame of twice the pixels draws those edges at
# its own, where the frame of scale 1 left on the screen, which sway scales by nearest neighbour,
# would differ in none.
drawn_again_at_2x() {
  window_shot 2 fight-2x || return 1
  local differing
  differing=$(scaled_difference "${WORK}/fight-1x.png" fight-2x 200)
  echo "${differing:-no count} pixels of the window $(identify -format '%wx%h' \
    "${WORK}/fight-2x.png") differ from the frame of scale 1 doubled" >"${WORK}/scale-look"
  edges_only "${differing}" fight-2x && ((differing > 0))
}

# click_game SCALE X Y: a held click at that point of the game's window, the pointer moved a
# pixel first inside it (a click right as the pointer enters counts where it last moved).
click_game() {
  local x=$(($1 * (GAME_RECT[0] + $2))) y=$(($1 * (GAME_RECT[1] + $3)))
  xdotool mousemove --window "${WIN}" "$((x - $1))" "${y}"
  sleep 0.05
  click "${x}" "${y}"
}

main() {
  # An X screen as large as sway's output, which holds the whole window at scale 2.
  on_own_display -screen 0 2400x1400x24
  local program
  for program in sway swaymsg python3; do
    command -v "${program}" >/dev/null || skip "${program} is not installed"
  done
  start_sway
  open_input
  XDG_RUNTIME_DIR="${SWAY_RUNTIME}" WAYLAND_DISPLAY=wayland-1 "${GAME}" <"${INPUT}" \
    >"${WORK}/stdout" 2>"${WORK}/stderr" &
  GAME_PID=$!
  wait_for "the game's window (app_id combat-quorvel) in sway" placed_on_sway
  wait_for "sway's output window" output_window
  # sway floats the game's window at its size: the output shows it whole, the menu's Play blue.
  [[ "${GAME_RECT[2]} ${GAME_RECT[3]}" == "1200 600" ]] \
    || fail "the window is ${GAME_RECT[2]} x ${GAME_RECT[3]}, not 1200 x 600"
  wait_for "the menu on sway" blue_at 1 530 300
  click_game 1 "${PLAY_BUTTON[@]}"
  wait_turn 1 || fail "a click on Play on sway started no fight"
  wait_for "the fight's screen at scale 1" blue_at 1 541 256
  window_shot 1 fight-1x

  sway_says output X11-1 scale 2 >/dev/null
  # sway keeps the window's place in pixels, off the smaller layout: bring it back.
  sway_says "[app_id=combat-quorvel] move position 0 0" >/dev/null
  wait_for "the window placed at scale 2" game_placed
  wait_for "the fight's screen drawn again at scale 2" drawn_again_at_2x
  send 5
  wait_for "the menu back at scale 2" blue_at 2 530 300
  click_game 2 "${QUIT_BUTTON[@]}"
  wait_exit
  expect_exit_status 0 "Quit at scale 2"
  expect_no_stderr "Quit at scale 2"
  echo "wayland scale: ok"
}

main "$@"
