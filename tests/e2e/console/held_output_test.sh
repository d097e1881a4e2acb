#!/usr/bin/env bash
# Output that cannot be written yet keeps the game alive: while a terminal is held with Ctrl-S, or
# while standard output is a full pipe whose reader stalls (blocking, or set non-blocking by the
# parent), the game answers a window manager's pings and repaints its window when uncovered
# (Xvfb -bs). Once the output is taken, it arrives whole and in order, the fight's usual output.
source "$(dirname "$0")/../lib.sh" "$1"

readonly REAL_GAME=${GAME}

# Bytes the game has read so far (its reads of the X connection are no read(2) calls).
bytes_read() {
  sed -n 's/^rchar: //p' "/proc/${GAME_PID}/io"
}

read_beyond() {
  [[ "$(bytes_read)" -gt "$1" ]]
}

lines_at_least() {
  [[ "$(wc -l <"${WORK}/stdout")" -ge "$1" ]]
}

uncovered_as_before() {
  shot uncovered 2>/dev/null && [[ "$(shot_difference before uncovered)" == 0 ]]
}

# expect_served_while_held LABEL: the window answers a ping, and repaints what a window passing
# over it uncovers, to the screenshot "before" the caller took. A repaint is a frame away.
expect_served_while_held() {
  "${PING_WINDOW}" "${WIN}" 2 || fail "$1: no answer to a ping while the output is held"
  "${COVER_WINDOW}" "${WIN}"
  WAIT_LIMIT=10 wait_for "repaint while the output is held ($1)" uncovered_as_before
}

# Ctrl-S at the terminal, then 1: the game reads it and cannot write the spell book until Ctrl-Q.
# The terminal echoes what was typed, on lines of its own, which the game never prints.
held_terminal() {
  local label="a terminal held with Ctrl-S" before
  wrap_game pty "\"${RUN_IN_PTY}\" \"${REAL_GAME}\""
  open_input
  start_game "${INPUT}"
  click_play
  wait_turn 1 || fail "${label}: the fight ended before its first turn"
  wait_for "combat screen" combat_screen_shown
  shot before
  before=$(bytes_read)
  printf '\023' >&7
  send 1
  wait_for "read of the 1 typed (${label})" read_beyond "$((before + 1))"
  expect_served_while_held "${label}"
  ! grep -qx 'Tailwind CSS' "${WORK}/stdout" || fail "${label}: the spell book came through"
  printf '\021' >&7
  wait_turn 2 || fail "${label}: the fight ended before its second turn"
  send 5
  wait_menu
  # The terminal passes the output on a moment later: all of it, the two echoed lines with it.
  wait_for "whole fight output at the terminal" lines_at_least \
    "$(($(wc -l <"${E2E_DIR}/book_then_5.txt") + 2))"
  quit_game "${label}"
  grep -vx -e 1 -e 5 "${WORK}/stdout" >"${WORK}/fight.txt"
  expect_book_then_5 "${WORK}/fight.txt" "${label}"
}

copy_complete() {
  [[ ! -e "${WORK}/release" ]]
}

# held_pipe LABEL [--nonblocking]: standard output a full pipe from the start, so the first turn's
# first line waits; 5 is typed ahead. Then the reader goes, and the fight ends at its first turn.
held_pipe() {
  local label=$1
  shift
  next_case
  wrap_game pipe "\"${STALLED_PIPE}\" $* \"${WORK}/release\" \"${REAL_GAME}\""
  open_input
  start_game "${INPUT}"
  click_play
  wait_for "combat screen (${label})" combat_screen_shown
  shot before
  send 5
  expect_served_while_held "${label}"
  touch "${WORK}/release"
  wait_menu
  quit_game "${label}"
  wait_for "end of the copy from the pipe (${label})" copy_complete
  expect_ended_at_first_turn "${label}"
}

main() {
  on_own_display -bs
  local tool
  for tool in RUN_IN_PTY PING_WINDOW COVER_WINDOW STALLED_PIPE; do
    [[ -x "${!tool:-}" ]] || fail "${tool} names no program"
  done
  held_terminal
  held_pipe "a stalled pipe"
  held_pipe "a stalled non-blocking pipe" --nonblocking
  echo "held output: ok"
}

main "$@"
