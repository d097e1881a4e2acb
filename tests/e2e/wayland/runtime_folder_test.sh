#!/usr/bin/env bash
# WAYLAND_DISPLAY names a display that libwayland cannot find, with no runtime folder or a
# relative one (an X11 session reached by su or ssh that kept the variable): the game opens on
# X11 as without a Wayland display, and says nothing, where GLFW would have let libwayland print
# its error.
source "$(dirname "$0")/../lib.sh" "$1"

# opens_on_x11 CASE LABEL ENV...: the game run with that environment opens its window on the
# test's X server, and ends by Quit with nothing said.
opens_on_x11() {
  local label=$2
  wrap_game "$1" "env ${*:3} $(printf %q "${REAL_GAME}")"
  start_game
  quit_game "${label}"
  expect_no_stderr "${label}"
  next_case
}

main() {
  readonly REAL_GAME=${GAME}
  opens_on_x11 unset "no runtime folder" -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0
  opens_on_x11 relative "a relative runtime folder" XDG_RUNTIME_DIR=run WAYLAND_DISPLAY=wayland-0
  echo "runtime folder: ok"
}

main "$@"
