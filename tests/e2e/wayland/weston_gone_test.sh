#!/usr/bin/env bash
# weston killed under the game, at the menu and while a fight waits at the terminal: the game
# ends at once with one line and status 1, the fight's output as far as it went. And a display
# named by its socket's absolute path is found with no runtime folder (where a name alone makes
# the game an X11 client: runtime_folder_test.sh).
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../weston.sh
source "$(dirname "$0")/../weston.sh"
# shellcheck source=../server_gone.sh
source "$(dirname "$0")/../server_gone.sh"

# at_menu: weston killed while the menu waits.
at_menu() {
  start_weston 1
  start_on_wayland
  kill_compositor "${WESTON_PID}" "${WESTON_SOCKET}" "weston killed at the menu"
  stop_weston
  next_case
}

# during_fight: weston killed while the fight's first turn waits at the terminal.
during_fight() {
  start_weston 1
  open_input
  start_on_wayland "${INPUT}"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  kill_compositor "${WESTON_PID}" "${WESTON_SOCKET}" "weston killed during a fight" \
    "${E2E_DIR}/first_turn.txt"
  stop_weston
  next_case
}

# absolute_display: WAYLAND_DISPLAY as the socket's absolute path, with no runtime folder: the
# game finds weston all the same, and says nothing.
absolute_display() {
  start_weston 1
  env -u XDG_RUNTIME_DIR WAYLAND_DISPLAY="${XDG_RUNTIME_DIR}/${WESTON_SOCKET}" "${GAME}" \
    </dev/null >"${WORK}/stdout" 2>"${WORK}/stderr" &
  GAME_PID=$!
  keep_pid "${GAME_PID}"
  wait_for "the game's toplevel on weston" surface_found
  wait_for "menu on weston" menu_shown
  quit_game "Quit on a display named by its path"
  expect_no_stderr "a display named by its path"
  stop_weston
  next_case
}

main() {
  need_weston
  on_own_display -screen 0 1600x1000x24
  at_menu
  during_fight
  absolute_display
  echo "weston gone: ok"
}

main "$@"
