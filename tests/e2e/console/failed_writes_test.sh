#!/usr/bin/env bash
# A write to standard output that fails ends the game: one line on standard error naming the
# reason, the window closed, status 1 -- for --help and --version as for a fight. A pipe that
# closes while SIGPIPE keeps its default still ends the game by that signal, as console
# programs end.
source "$(dirname "$0")/../lib.sh" "$1"

readonly REAL_GAME=${GAME}
readonly PREFIX='combat_quorvel: cannot write to standard output'

# expect_one_line STATUS REASON LABEL: the game ended with STATUS and this one line.
expect_one_line() {
  expect_exit_status "$1" "$3"
  printf '%s: %s\n' "${PREFIX}" "$2" | cmp -s - "${WORK}/stderr" \
    || fail "$3: standard error: $(cat "${WORK}/stderr")"
}

# wrap_bash NAME COMMANDS: GAME becomes a bash script of these commands, which end with an exec
# of the game, so that it keeps the pid that start_game watches.
wrap_bash() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"${WRAPPERS}/$1"
  chmod +x "${WRAPPERS}/$1"
  GAME="${WRAPPERS}/$1"
}

# play_until_ended: Play, then the game must end by itself at a write. Through a pipe, all of
# the first turn may be written before the reader has gone: the game is fed one spell book after
# another, each of which it writes, until it ends.
game_ended() {
  ! kept_alive "${GAME_PID}"
}

feed_until_ended() {
  game_ended || send 1
  game_ended
}

play_until_ended() {
  next_case
  open_input
  start_game "${INPUT}"
  click_play
  wait_for "the end of the game" feed_until_ended
  wait_exit
}

main() {
  # The options, with standard output full and closed: no window is opened for them.
  local redirection reason option
  while IFS='|' read -r redirection reason; do
    for option in --help -h --version -V; do
      wrap_game options "\"${REAL_GAME}\" ${option} ${redirection}"
      EXIT_STATUS=0
      "${GAME}" 2>"${WORK}/stderr" || EXIT_STATUS=$?
      expect_one_line 1 "${reason}" "${option} ${redirection}"
    done
  done <<'CASES'
>/dev/full|No space left on device
>&-|Bad file descriptor
CASES

  # A fight on a full disk: the first turn's lines cannot be written.
  wrap_game full "\"${REAL_GAME}\" >/dev/full"
  play_until_ended
  expect_one_line 1 "No space left on device" "standard output full"

  # A pipe whose reader has gone, SIGPIPE ignored: the write fails with EPIPE.
  wrap_bash ignored "trap '' PIPE; exec \"${REAL_GAME}\" > >(head -n 3 >/dev/null)"
  play_until_ended
  expect_one_line 1 "Broken pipe" "a closed pipe, SIGPIPE ignored"

  # The same with SIGPIPE at its default: the signal ends the game, nothing is said. So too where
  # a desktop bus is named, for which the game asks after the accessibility bus with GDBus, which
  # ignores SIGPIPE for the whole process once started.
  wrap_bash default "exec \"${REAL_GAME}\" > >(head -n 3 >/dev/null)"
  play_until_ended
  expect_exit_status $((128 + 13)) "a closed pipe, SIGPIPE at its default"
  expect_no_stderr "a closed pipe"
  wrap_bash bus-named "DBUS_SESSION_BUS_ADDRESS=unix:path=${SCRATCH}/no-bus \
    exec \"${REAL_GAME}\" > >(head -n 3 >/dev/null)"
  play_until_ended
  expect_exit_status $((128 + 13)) "a closed pipe, SIGPIPE at its default, a desktop bus named"
  expect_no_stderr "a closed pipe, a desktop bus named"
  echo "failed writes: ok"
}

main "$@"
