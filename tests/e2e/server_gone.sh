# The end the game makes when its display server goes away, seen the one way for the X server and
# every compositor: killed while the game is at the menu or in a fight's wait, the game ends at
# once: one line on standard error, status 1, no CPU spent meanwhile.
# Usage: source "$(dirname "$0")/server_gone.sh" after lib.sh; ... kill_compositor PID SOCKET
# LABEL [TRANSCRIPT]
# shellcheck shell=bash

# The game's end may take this long after its server's, and this much CPU from the kill to
# its last look at the CPU time it used: what the end itself costs (the old fault spun a core).
readonly GONE_LIMIT_S=10 GONE_CPU_LIMIT_MS=200

# cpu_ms PID: the CPU time that process has used so far, in milliseconds; nothing once it has
# gone.
cpu_ms() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%d\n", ($12 + $13) * 1000 / hz }' \
    "/proc/$1/stat" 2>/dev/null || true
}

# kill_server SIGNAL PID LINE LABEL [TRANSCRIPT]: ends the display server of that pid with that
# signal and expects the game's end: within GONE_LIMIT_S, with less than GONE_CPU_LIMIT_MS
# of CPU from the kill to its last reading, status 1, LINE alone on standard error, and standard
# output exactly TRANSCRIPT (empty without one).
kill_server() {
  local signal=$1
  shift
  local line=$2 label=$3 transcript=${4:-/dev/null} before last now
  local deadline=$((SECONDS + GONE_LIMIT_S + 1))
  before=$(cpu_ms "${GAME_PID}")
  [[ -n "${before}" ]] || fail "${label}: the game ended before its server was killed"
  # shellcheck disable=SC2034 # read by game.sh
  GAME_SERVER=()
  signal_kept "${signal}" "$1" || fail "${label}: the server had ended before it was killed"
  # Taken here where this shell started it, quietly: the shell would report the kill.
  wait "$1" 2>/dev/null || true
  last=${before}
  while now=$(cpu_ms "${GAME_PID}") && [[ -n "${now}" ]]; do
    last=${now}
    [[ "${SECONDS}" -lt "${deadline}" ]] \
      || fail "${label}: the game still runs ${GONE_LIMIT_S} s after its server's end, \
having used $((last - before)) ms of CPU since"
    sleep 0.05
  done
  wait_exit
  echo "${label}: ${EXIT_STATUS} after $((last - before)) ms of CPU from the kill"
  expect_exit_status 1 "${label}"
  printf '%s\n' "${line}" | cmp -s - "${WORK}/stderr" \
    || fail "${label}: standard error is not the one line"
  cmp -s "${transcript}" "${WORK}/stdout" \
    || fail "${label}: standard output differs: $(diff "${transcript}" "${WORK}/stdout")"
  ((last - before < GONE_CPU_LIMIT_MS)) \
    || fail "${label}: $((last - before)) ms of CPU from the kill to the end"
}

# kill_compositor PID SOCKET LABEL [TRANSCRIPT]: kill_server of a Wayland compositor whose display
# is SOCKET, killed as a crash would (SIGKILL): the game says the connection broke as Xlib says it
# of the X server's.
kill_compositor() {
  kill_server KILL "$1" "Wayland connection to $2 broken (explicit kill or compositor shutdown)." \
    "${@:3}"
}
