#!/usr/bin/env bash
# The game as a job of an interactive shell on a terminal. Started with &, its fight begun in the
# background while commands run at the shell, then brought back with fg: its window stays alive,
# it reads the next action typed, and the shell never sees it stop. Stopped and continued as
# shells do (Ctrl-Z, bg, fg) or from outside (kill -STOP, kill -CONT), it plays on alike, its
# window alive in the background too. Each fight: the spell book (1), then 5, with its usual
# output; then Quit, and the shell sees the job end with status 0.
source "$(dirname "$0")/../lib.sh" "$1"

# The job as the shell names it: the game behind a wrapper on the shell's PATH.
readonly JOB=quorvel_job
SHELL_PID=
RAN=0 # commands the shell has run

lines_at_least() {
  [[ -f "$1" && "$(wc -l <"$1")" -ge "$2" ]]
}

# type_command COMMAND: types it at the shell.
type_command() {
  printf '%s\n' "$1" >&7
}

# run_command COMMAND: types it at the shell and waits until the shell has run it.
run_command() {
  RAN=$((RAN + 1))
  type_command "$1; echo >>$(printf '%q' "${WORK}/ran")"
  wait_for "run of '$1' at the shell" lines_at_least "${WORK}/ran" "${RAN}"
}

# run_job COMMAND: a command that runs the game's job in the foreground (the job itself, or fg),
# whose status the shell writes to WORK/statuses once the job ends or stops.
run_job() {
  type_command "$1; echo \$? >>$(printf '%q' "${WORK}/statuses")"
}

# The game's state and process groups, from /proc/PID/stat: after the command, in parentheses,
# come the state, the parent, the process group, the session, the terminal and the terminal's
# foreground process group.
game_stat() {
  local stat
  stat=$(<"/proc/${GAME_PID}/stat")
  echo "${stat##*) }"
}

game_state_is() {
  [[ "$(game_stat | cut -d' ' -f1)" == "$1" ]]
}

game_running() {
  ! game_state_is T
}

in_foreground() {
  local fields
  read -ra fields <<<"$(game_stat)"
  [[ "${fields[2]}" == "${fields[5]}" ]]
}

in_background() {
  ! in_foreground
}

expect_alive() {
  "${PING_WINDOW}" "${WIN}" 2 || fail "no answer to a ping $1"
}

# The game's pid, written by its wrapper, and its window.
game_found() {
  [[ -s "${WORK}/pid" ]] && GAME_PID=$(<"${WORK}/pid") && keep_pid "${GAME_PID}" && window_found
}

stop_shell() {
  # An interactive shell ends on a hang-up, and hangs up its jobs.
  [[ -z "${SHELL_PID}" ]] || signal_kept HUP "${SHELL_PID}" || true
}

# start_shell: an interactive bash on a terminal of its own, as a terminal emulator starts one.
# Its prompts, what it echoes of its command lines and its reports on jobs go to WORK/shell; the
# terminal shows the game's output and what the shell prints on its standard output (the job
# that fg and bg name), and echoes nothing typed (stty -echo), which would come between the
# game's lines.
start_shell() {
  next_case
  RAN=0
  printf '#!/bin/sh\necho $$ >%q\nexec %q 2>>%q\n' "${WORK}/pid" "${GAME}" "${WORK}/stderr" \
    >"${WRAPPERS}/${JOB}"
  chmod +x "${WRAPPERS}/${JOB}"
  open_input
  env PS1='$ ' HISTFILE= PATH="${WRAPPERS}:${PATH}" \
    "${RUN_IN_PTY}" --session bash --norc --noprofile -i <"${INPUT}" >"${WORK}/stdout" \
    2>"${WORK}/shell" &
  SHELL_PID=$!
  keep_pid "${SHELL_PID}"
  # Typed before the shell reads, a line would be echoed by the terminal.
  wait_for "first prompt of the shell" grep -qF '$ ' "${WORK}/shell"
  run_command "stty -echo"
}

# start_job [background]: the job started, in the foreground or with &; its window showing the
# menu, then Play and the first turn.
start_job() {
  if [[ "${1:-}" == background ]]; then
    type_command "${JOB} &"
  else
    run_job "${JOB}"
  fi
  wait_for "window of the game" game_found
  wait_for "menu in the window" menu_shown
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
}

# The fight's lines at the terminal, without the shell's own.
fight_output() {
  grep -vxF -e "${JOB}" -e "[1]+ ${JOB} &" "${WORK}/stdout" || true
}

# fight_output_complete LINES: the fight's output, as many lines as expected, in WORK/fight.txt.
fight_output_complete() {
  fight_output >"${WORK}/fight.txt"
  lines_at_least "${WORK}/fight.txt" "$1"
}

# bring_back LABEL: fg, the window alive, then 1 and 5 read at the terminal; the fight's output
# as always.
bring_back() {
  run_job fg
  wait_for "game in the foreground after fg ($1)" in_foreground
  expect_alive "in the foreground after fg ($1)"
  send 1
  wait_turn 2 || fail "$1: the fight ended before its second turn"
  send 5
  wait_menu
  wait_for "whole fight output at the terminal ($1)" fight_output_complete \
    "$(wc -l <"${E2E_DIR}/book_then_5.txt")"
  expect_book_then_5 "${WORK}/fight.txt" "$1"
}

process_gone() {
  ! kept_alive "$1"
}

# end_case LABEL STATUS...: Quit; the shell saw the job's command end or stop with these
# statuses, the last one the game's end; then the shell ends.
end_case() {
  local label=$1
  shift
  click_quit
  # Not the game's wait_for, which takes its end for a failure.
  local pid=${GAME_PID}
  GAME_PID=
  wait_for "end of the game (${label})" process_gone "${pid}"
  wait_for "last status of the job (${label})" lines_at_least "${WORK}/statuses" "$#"
  printf '%s\n' "$@" | cmp -s - "${WORK}/statuses" \
    || fail "${label}: the job's statuses: $(tr '\n' ' ' <"${WORK}/statuses")"
  type_command exit
  wait "${SHELL_PID}" || fail "${label}: the shell's status $?" "${WORK}/shell"
  SHELL_PID=
}

# Started in the background, the game leaves the terminal to the shell: commands typed there
# never stop it, nor does the fg that brings it back.
started_in_background() {
  local label="started with &" command
  start_shell
  start_job background
  for command in true : 'echo >/dev/null'; do
    run_command "${command}"
    game_running || fail "${label}: the game stopped at '${command}' typed at the shell"
  done
  expect_alive "in the background (${label})"
  bring_back "${label}"
  ! grep 'Stopped' "${WORK}/shell" || fail "${label}: the shell saw the game stop"
  end_case "${label}" 0
}

# Ctrl-Z, then bg: in the background again, with the window alive; then fg.
suspended_with_ctrl_z() {
  local label="Ctrl-Z, bg, fg"
  start_shell
  start_job
  printf '\032' >&7
  wait_for "stop of the game by Ctrl-Z" game_state_is T
  run_command bg
  wait_for "game running after bg" game_running
  in_background || fail "${label}: bg left the game in the foreground"
  expect_alive "in the background after bg (${label})"
  bring_back "${label}"
  end_case "${label}" $((128 + 20)) 0 # SIGTSTP
}

# Stopped in the foreground from outside: the shell takes the terminal back, and the game,
# continued from outside too, runs in the background until fg.
stopped_from_outside() {
  local label="kill -STOP, kill -CONT, fg"
  start_shell
  start_job
  kill -STOP "${GAME_PID}"
  wait_for "status of the stopped job" lines_at_least "${WORK}/statuses" 1
  kill -CONT "${GAME_PID}"
  wait_for "game running after kill -CONT" game_running
  expect_alive "in the background after kill -CONT (${label})"
  bring_back "${label}"
  end_case "${label}" $((128 + 19)) 0 # SIGSTOP
}

main() {
  [[ -x "${RUN_IN_PTY:-}" ]] || fail "RUN_IN_PTY names no program"
  [[ -x "${PING_WINDOW:-}" ]] || fail "PING_WINDOW names no program"
  at_exit stop_shell
  started_in_background
  suspended_with_ctrl_z
  stopped_from_outside
  echo "job control: ok"
}

main "$@"
