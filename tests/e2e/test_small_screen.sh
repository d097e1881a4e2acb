#!/usr/bin/env bash
# Under a real window manager (openbox), on a screen smaller than the window (800 x 600, then
# 320 x 240), the window's frame starts at the work area's top-left corner, so its title bar is
# on the screen; on a screen where it fits (1280 x 720), the window is centred as always.
source "$(dirname "$0")/lib.sh" "$1"

wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# frame LEFT|TOP: the window manager's frame around the window, once it has one.
frame() {
  local -a extents
  read -r -a extents <<<"$(xprop -id "${WIN}" _NET_FRAME_EXTENTS 2>/dev/null \
    | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \3/p')"
  [[ ${#extents[@]} == 2 ]] || return 1
  case $1 in
    LEFT) echo "${extents[0]}" ;;
    TOP) echo "${extents[1]}" ;;
  esac
}

framed() {
  frame TOP >/dev/null
}

absolute() {
  xwininfo -id "${WIN}" | sed -n "s/.*Absolute upper-left $1: *//p"
}

# placed_at X Y: the window itself (inside its frame) is at X, Y.
placed_at() {
  [[ "$(absolute X)" == "$1" && "$(absolute Y)" == "$2" ]]
}

stop_wm() {
  kill "$1" 2>/dev/null || true
}

main() {
  command -v openbox >/dev/null || skip "openbox is not installed"
  # Screens of the sizes this test needs: each case runs on a server of its own.
  if [[ -z "${SMALL_SCREEN:-}" ]]; then
    local size
    for size in 800x600 320x240 1280x720; do
      SMALL_SCREEN=${size} XVFB_OPTIONS="-screen 0 ${size}x24" \
        "${ROOT}/scripts/with-display" bash "$0" "${GAME}"
    done
    echo "small screen: ok"
    return
  fi
  openbox >"${WORK}/openbox.log" 2>&1 &
  at_exit stop_wm "$!"
  wait_for "openbox running" wm_ready
  open_input
  "${GAME}" <"${INPUT}" >"${WORK}/stdout" 2>"${WORK}/stderr" &
  GAME_PID=$!
  wait_for "the game's window" window_found
  wait_for "the window in a frame" framed
  local width=${SMALL_SCREEN%x*} height=${SMALL_SCREEN#*x}
  if ((width >= 1200 + 2 * $(frame LEFT) && height >= 600 + 2 * $(frame TOP))); then
    wait_for "the window centred on ${SMALL_SCREEN}" placed_at $(((width - 1200) / 2)) \
      $(((height - 600) / 2))
  else
    # The work area is the whole screen: openbox has no panel here.
    wait_for "the frame at the corner of ${SMALL_SCREEN}" placed_at "$(frame LEFT)" "$(frame TOP)"
  fi
  expect_running "on a screen of ${SMALL_SCREEN}"
}

main "$@"
