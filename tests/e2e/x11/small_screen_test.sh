#!/usr/bin/env bash
# Under a real window manager (openbox), the window opens no larger than the work area with its
# frame. On a screen where it fits (1280 x 720), it is centred as always. On one too small for it
# (800 x 600; 1280 x 720 at 192 dpi, where it would be 2400 x 1200), it takes the largest scale
# of its layout that fits and is centred in the work area, the menu drawn at that scale and Quit
# working where drawn. On one too small even for its least size, 600 x 300 (320 x 240), its
# frame starts at the work area's top-left corner, so its title bar is on the screen. Below 48
# dpi (Xft.dpi: 1), at its least size, it is centred for that size.
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../view.sh
source "$(dirname "$0")/../view.sh"

window_size() {
  xwininfo -id "${WIN}" | sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd ' '
}

# placed_at X Y: the window itself (inside its frame) is at X, Y.
placed_at() {
  [[ "$(absolute X)" == "$1" && "$(absolute Y)" == "$2" ]]
}

# near A B: two lengths in pixels at most one apart (the game computes in single precision).
near() {
  (($1 - $2 <= 1 && $2 - $1 <= 1))
}

# sized_near WIDTH HEIGHT: the window's size is that, near enough.
sized_near() {
  local -a size
  read -r -a size <<<"$(window_size)"
  near "${size[0]}" "$1" && near "${size[1]}" "$2"
}

# centred_in WIDTH HEIGHT LEFT TOP: the window of the size it has now is centred in that room,
# whose top-left corner is at LEFT, TOP.
centred_in() {
  local -a size
  read -r -a size <<<"$(window_size)"
  placed_at $(($3 + ($1 - size[0]) / 2)) $(($4 + ($2 - size[1]) / 2))
}

main() {
  command -v openbox >/dev/null || skip "openbox is not installed"
  # Screens of the sizes this test needs: each case runs on a server of its own.
  if [[ -z "${SMALL_SCREEN:-}" ]]; then
    local screen
    for screen in 800x600@96 320x240@96 1280x720@96 1280x720@192 1280x720@1; do
      SMALL_SCREEN=${screen} XVFB_OPTIONS="-screen 0 ${screen%@*}x24" \
        "${ROOT}/scripts/with-display" bash "$0" "${GAME}"
    done
    echo "small screen: ok"
    return
  fi
  local dpi=${SMALL_SCREEN#*@} screen=${SMALL_SCREEN%@*}
  echo "Xft.dpi: ${dpi}" | xrdb -merge
  start_window_manager openbox
  open_input
  launch_game "${INPUT}"
  wait_for "the window in a frame" framed
  local width=${screen%x*} height=${screen#*x}
  local left top inside_width inside_height
  left=$(frame_extent LEFT)
  top=$(frame_extent TOP)
  # The work area is the whole screen: openbox has no panel here.
  inside_width=$((width - left - $(frame_extent RIGHT)))
  inside_height=$((height - top - $(frame_extent BOTTOM)))
  local wanted_width=$((1200 * dpi / 96)) wanted_height=$((600 * dpi / 96))
  if ((wanted_width < 600)); then
    wait_for "the window at its least size at ${dpi} dpi" sized 600 300
    wait_for "the window centred in the work area" centred_in "${inside_width}" \
      "${inside_height}" "${left}" "${top}"
  elif ((wanted_width <= inside_width && wanted_height <= inside_height)); then
    wait_for "the window centred on ${screen}" placed_at $(((width - 1200) / 2)) \
      $(((height - 600) / 2))
  elif ((inside_width < 600 || inside_height < 300)); then
    wait_for "the window at its least size" sized 600 300
    wait_for "the frame at the corner of ${screen}" placed_at "${left}" "${top}"
  else
    local scale fitting_width fitting_height
    scale=$(awk -v w="${inside_width}" -v h="${inside_height}" \
      'BEGIN { s = w / 1200; if (h / 600 < s) s = h / 600; print s }')
    fitting_width=$(awk -v s="${scale}" 'BEGIN { printf "%d\n", 1200 * s }')
    fitting_height=$(awk -v s="${scale}" 'BEGIN { printf "%d\n", 600 * s }')
    wait_for "a window of ${fitting_width} x ${fitting_height} at ${dpi} dpi on ${screen}" \
      sized_near "${fitting_width}" "${fitting_height}"
    wait_for "the window centred in the work area" centred_in "${inside_width}" \
      "${inside_height}" "${left}" "${top}"
    view_now
    wait_for "the menu at the window's scale" menu_at_view
    click_drawn "${QUIT_BUTTON[@]}"
    wait_exit
    expect_exit_status 0 "Quit drawn on a small screen"
    return
  fi
  expect_running "on a screen of ${screen}"
}

main "$@"
