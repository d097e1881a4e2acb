#!/usr/bin/env bash
# On Wayland, at output scales 1 and 2, F11 makes the toplevel full screen on weston's whole
# output (its size in the output's units), at the menu and while a fight waits at the terminal:
# the layout drawn there at the largest scale that fits, centred, Play clicked where drawn; F11
# again brings the window back at 1200 x 600; Escape still ends the game.
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../weston.sh
source "$(dirname "$0")/../weston.sh"
# shellcheck source=../view.sh
source "$(dirname "$0")/../view.sh"

# window_size: the game's surface on weston's output, in its units (pixels at scale 1).
window_size() {
  surface_found && echo "$((SURFACE[2] - SURFACE[0])) $((SURFACE[3] - SURFACE[1]))"
}

# as_before NAME: the menu as the screenshot NAME showed it, but for weston's pointer, which it
# may draw over the game once the window is back under it.
as_before() {
  view_now
  shows_scaled "${WORK}/$1.png"
}

main() {
  need_weston
  # A screen that shows weston's window whole at scale 2.
  on_own_display -screen 0 3840x2160x24
  local scale
  for scale in 1 2; do
    start_weston "${scale}"
    open_input
    start_on_wayland "${INPUT}"
    full_screen "${WESTON_SIZE[@]}"
    stop_weston
    next_case
  done
  echo "wayland size: ok"
}

main "$@"
