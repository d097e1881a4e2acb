#!/usr/bin/env bash
# Whatever keeps the window from opening, the game says why on exactly one line of standard error,
# writes nothing else and exits 1: no display, a display that does not exist, and an X server
# that refuses the connection (Xlib would print the refusal itself).
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../../../scripts/display-lib.sh
source "${ROOT}/scripts/display-lib.sh"

readonly PREFIX='combat_quorvel: cannot open the game window'
REFUSING= # the display of the X server that refuses the game
# Where the search for a free display starts: a number no other test's server takes.
readonly FIRST_ABSENT=${FIRST_ABSENT_DISPLAY:-900}

# expect_failure LABEL REASON ENV...: the game run with that environment fails with that reason.
expect_failure() {
  local label=$1 reason=$2 status=0
  shift 2
  env -u WAYLAND_DISPLAY "$@" "${GAME}" </dev/null >"${WORK}/stdout" 2>"${WORK}/stderr" \
    || status=$?
  [[ "${status}" == 1 ]] || fail "${label}: exit status ${status}, expected 1"
  printf '%s: %s\n' "${PREFIX}" "${reason}" | cmp -s - "${WORK}/stderr" \
    || fail "${label}: standard error is not the one line: $(cat "${WORK}/stderr")"
  [[ ! -s "${WORK}/stdout" ]] || fail "${label}: standard output is not empty"
}

server_started() {
  [[ -s "${WORK}/display" ]]
}

# start_refusing_server: an X server that wants a cookie the game does not have.
start_refusing_server() {
  printf 'add :0 . %s\n' "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')" \
    | xauth -q -f "${WORK}/cookie" source - 2>/dev/null
  Xvfb -displayfd 3 -auth "${WORK}/cookie" -nolisten tcp 3>"${WORK}/display" >/dev/null 2>&1 &
  local server=$!
  keep_pid "${server}"
  at_exit stop_process "${server}"
  wait_for "refusing X server started" server_started
  REFUSING=":$(head -n 1 "${WORK}/display")"
  x_display_held_by "${server}" "${REFUSING#:}" \
    || fail "the refusing server's display ${REFUSING} answers for another server"
}

# no_such_display: the game fails on a display that nobody answers on, proved free just before
# and after: a server on that display elsewhere (outside a root, whose abstract sockets Xlib
# reaches) would get the game's connection.
no_such_display() {
  local absent
  absent=$(free_x_display "${FIRST_ABSENT}")
  expect_failure "no such display" "cannot connect to the X server at :${absent}" \
    DISPLAY=":${absent}"
  ! x_display_answered "${absent}" \
    || fail "a server came to :${absent} while the game tried it: run again"
}

main() {
  expect_failure "no display" "X11: The DISPLAY environment variable is missing" -u DISPLAY
  no_such_display
  start_refusing_server
  local refusal="the X server at ${REFUSING} refused the connection: Authorization required,"
  refusal+=" but no authorization protocol specified"
  expect_failure "a refusing server" "${refusal}" DISPLAY="${REFUSING}" \
    XAUTHORITY="${WORK}/nowhere"
  echo "window failures: ok"
}

main "$@"
