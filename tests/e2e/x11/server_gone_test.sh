#!/usr/bin/env bash
# An X server of the test's own shut down under the game (SIGTERM: killed, it would leave its lock
# and socket behind for the next server to find), at the menu and while a fight waits at the
# terminal: the game ends at once with Xlib's one line and status 1, the fight's output as far as
# it went; the Wayland compositor's end is made to match it (wayland/weston_gone_test.sh).
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../server_gone.sh
source "$(dirname "$0")/../server_gone.sh"
# shellcheck source=../../../scripts/display-lib.sh
source "${ROOT}/scripts/display-lib.sh"

SERVER_PID=

server_started() {
  [[ -s "${WORK}/display" ]]
}

# start_server: an X server of its own for the game, whose display DISPLAY names from now on.
start_server() {
  # -noreset, as every test's server: a server that resets when its last client leaves (a look
  # for the window) fails the game's connection meanwhile.
  Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"${WORK}/display" \
    >/dev/null 2>&1 &
  SERVER_PID=$!
  keep_pid "${SERVER_PID}"
  at_exit stop_process "${SERVER_PID}"
  wait_for "the game's X server started" server_started
  DISPLAY=":$(head -n 1 "${WORK}/display")"
  x_display_held_by "${SERVER_PID}" "${DISPLAY#:}" \
    || fail "the game's display ${DISPLAY} answers for another server"
  export DISPLAY
}

# x_broken: Xlib's line, which it ends with a carriage return before the line feed.
x_broken() {
  echo "X connection to ${DISPLAY} broken (explicit kill or server shutdown)."$'\r'
}

at_menu() {
  start_server
  start_game
  kill_server TERM "${SERVER_PID}" "$(x_broken)" "the X server killed at the menu"
  next_case
}

during_fight() {
  start_server
  open_input
  start_game "${INPUT}"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  kill_server TERM "${SERVER_PID}" "$(x_broken)" "the X server killed during a fight" \
    "${E2E_DIR}/first_turn.txt"
  next_case
}

main() {
  at_menu
  during_fight
  echo "X server gone: ok"
}

main "$@"
