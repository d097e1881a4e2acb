#!/usr/bin/env bash
# One 3840 x 1080 screen split into two monitors side by side (RandR's, as `xrandr --setmonitor`
# makes them): the window opens on one monitor, never across the two. Without a window manager,
# it opens on the pointer's monitor, centred in that monitor's share of the work area (a panel
# along the top of the whole screen here), and at 192 dpi it takes the largest scale that fits
# that share, not the screen's. Under openbox, with no terminal it opens on the pointer's
# monitor, and F11 fills that monitor alone; started at a terminal's shell, it opens on the
# terminal's monitor beside it, wherever the pointer is.
source "$(dirname "$0")/../lib.sh" "$1"

readonly MONITOR_WIDTH=1920 SCREEN_HEIGHT=1080

# geometry_is X Y WIDTH HEIGHT: the game's window itself (inside any frame) is there.
geometry_is() {
  [[ "$(window_geometry)" == "$*" ]]
}

window_geometry() {
  xwininfo -id "${WIN}" 2>/dev/null | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}

# on_monitor LEFT: the game's window with its frame lies whole on the monitor at LEFT.
on_monitor() {
  local -a at
  read -r -a at <<<"$(window_geometry)"
  local left=$((at[0] - $(frame_extent LEFT || echo 0)))
  local right=$((at[0] + at[2] + $(frame_extent RIGHT || echo 0)))
  ((left >= $1 && right <= $1 + MONITOR_WIDTH))
}

# centred_on LEFT TOP WIDTH HEIGHT: the window, of the size it has now, centred in that room
# (less any frame).
centred_on() {
  local -a at
  read -r -a at <<<"$(window_geometry)"
  local left=${FRAME_LEFT:-0} right=${FRAME_RIGHT:-0} top=${FRAME_TOP:-0} bottom=${FRAME_BOTTOM:-0}
  geometry_is $(($1 + left + ($3 - left - right - at[2]) / 2)) \
    $(($2 + top + ($4 - top - bottom - at[3]) / 2)) "${at[2]}" "${at[3]}"
}

# pointer_on LEFT: the pointer in the middle of the monitor at LEFT.
pointer_on() {
  xdotool mousemove $(($1 + MONITOR_WIDTH / 2)) $((SCREEN_HEIGHT / 2))
}

# without_window_manager: a panel's work area set by hand; the pointer's monitor, each in turn.
without_window_manager() {
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 100, 3840, 980"
  local monitor
  for monitor in "${MONITOR_WIDTH}" 0; do
    pointer_on "${monitor}"
    open_input
    launch_game "${INPUT}"
    wait_for "the window centred on the pointer's monitor at ${monitor}, below the panel" \
      centred_on "${monitor}" 100 "${MONITOR_WIDTH}" 980
    geometry_is "$((monitor + 360))" 290 1200 600 || fail "not at 1200 x 600: $(window_geometry)"
    wait_menu
    quit_game "Quit on the monitor at ${monitor}"
    next_case
  done
  # Twice the layout is 2400 x 1200: the monitor's share of the work area, 1920 x 980, holds
  # 1.6 times the layout; the screen's 3840 x 980 would hold 1.63 times, across the two.
  echo "Xft.dpi: 192" | xrdb -merge
  pointer_on "${MONITOR_WIDTH}"
  open_input
  launch_game "${INPUT}"
  wait_for "the window at 1.6 times the layout on the right monitor at 192 dpi" \
    geometry_is 1920 110 1920 960
  press_key Escape
  wait_exit
  expect_exit_status 0 "Escape at 192 dpi"
  xrdb -remove
  xprop -root -remove _NET_WORKAREA
  next_case
}

# frame_known: openbox's frame round the game's window, kept for centred_on.
frame_known() {
  FRAME_LEFT=$(frame_extent LEFT) && FRAME_RIGHT=$(frame_extent RIGHT) \
    && FRAME_TOP=$(frame_extent TOP) && FRAME_BOTTOM=$(frame_extent BOTTOM)
}

# under_openbox: the pointer's monitor, and full screen on it alone.
under_openbox() {
  pointer_on "${MONITOR_WIDTH}"
  open_input
  launch_game "${INPUT}"
  wait_for "the window in openbox's frame" frame_known
  wait_for "the window centred on the pointer's monitor under openbox" \
    centred_on "${MONITOR_WIDTH}" 0 "${MONITOR_WIDTH}" "${SCREEN_HEIGHT}"
  wait_menu
  press_key F11
  wait_for "full screen on the right monitor alone" \
    geometry_is "${MONITOR_WIDTH}" 0 "${MONITOR_WIDTH}" "${SCREEN_HEIGHT}"
  press_key F11
  wait_for "the window back on the right monitor" on_monitor "${MONITOR_WIDTH}"
  quit_game "Quit under openbox"
  next_case
}

# at_terminal: an xterm on the right monitor, the pointer on the left one, the game typed at the
# xterm's shell: the game opens beside the xterm, on its monitor.
at_terminal() {
  game_on_path
  shell_in_terminal 80x24+2000+100 "on the right monitor"
  pointer_on 0
  xdotool type "combat_quorvel </dev/null"
  xdotool key Return
  wait_for "the game's window" game_window_found
  wait_for "the game's window beside the terminal" side_by_side
  wait_for "the game's window on the terminal's monitor" on_monitor "${MONITOR_WIDTH}"
  wait_menu
  press_key Escape
  wait_for "the game's end after Escape" game_ended
  GAME_PID=
  stop_process "${XTERM}"
  wait_for "the terminal gone" terminal_gone
}

main() {
  on_own_display -screen 0 3840x1080x24
  skip_without xrandr openbox xterm
  xrandr --setmonitor left "${MONITOR_WIDTH}/508x${SCREEN_HEIGHT}/286+0+0" screen >/dev/null
  xrandr --setmonitor right "${MONITOR_WIDTH}/508x${SCREEN_HEIGHT}/286+${MONITOR_WIDTH}+0" none \
    >/dev/null
  without_window_manager
  start_window_manager openbox
  under_openbox
  at_terminal
  echo "monitors: ok"
}

main "$@"
