#!/usr/bin/env bash
# Under a real window manager (openbox), on a screen smaller than the window (800 x 600, then
# 320 x 240), the window's frame starts at the work area's top-left corner, so its title bar is
# on the screen; on a screen where it fits (1280 x 720), the window is centred as always.
source "$(dirname "$0")/lib.sh" "$1"

# placed_at X Y: the window itself (inside its frame) is at X, Y.
placed_at() {
  [[ "$(absolute X)" == "$1" && "$(absolute Y)" == "$2" ]]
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
  start_window_manager openbox
  open_input
  launch_game "${INPUT}"
  wait_for "the window in a frame" framed
  local width=${SMALL_SCREEN%x*} height=${SMALL_SCREEN#*x}
  local left top
  left=$(frame_extent LEFT)
  top=$(frame_extent TOP)
  if ((width >= 1200 + 2 * left && height >= 600 + 2 * top)); then
    wait_for "the window centred on ${SMALL_SCREEN}" placed_at $(((width - 1200) / 2)) \
      $(((height - 600) / 2))
  else
    # The work area is the whole screen: openbox has no panel here.
    wait_for "the frame at the corner of ${SMALL_SCREEN}" placed_at "${left}" "${top}"
  fi
  expect_running "on a screen of ${SMALL_SCREEN}"
}

main "$@"
