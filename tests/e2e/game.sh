# shellcheck shell=bash
# The game an end-to-end test drives: its run's folders, the game started and waited for, its
# input, how it ended, its sleep. Sourced by lib.sh, and by bench/run, which drives the game
# the same way.
# shellcheck source=tests/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# The game the test drives, and what it has: its pid while it runs, its window, how it ended.
GAME=
GAME_PID=
WIN=
EXIT_STATUS=
E2E_DIR=
WORK=
WRAPPERS=
# The display server that the test started for the game, its name and pid (kept), while it should
# run: a game that ends unasked is told to have lost it if it has gone.
GAME_SERVER=()
ENDED=       # how a process ended, as ended_as tells it
SERVER_NOTE= # the display server's end, as server_gone_note tells it
# How long a wait may last: generous, as a sanitizer build on two busy cores is slow, and a
# passing run never waits for the limit.
WAIT_LIMIT=${WAIT_LIMIT:-30}
# How long the menu or a fight's wait lasts while the game's wake-ups are counted.
readonly ASLEEP_SECONDS=3

# e2e_setup GAME: the folders of this run, and the game stopped at the end if still running.
e2e_setup() {
  GAME=$1
  # shellcheck disable=SC2034 # read by fight.sh and the tests
  E2E_DIR="${ROOT}/tests/e2e"
  make_scratch
  WORK="${SCRATCH}/work"
  WRAPPERS="${SCRATCH}/wrappers" # outside WORK, which tests empty between their cases
  mkdir -p "${WORK}" "${WRAPPERS}"
  show_on_failure "game stderr" "${WORK}/stderr"
  show_on_failure "the last look for the menu (a pixel of Play, or why no screenshot)" \
    "${WORK}/menu-look"
  describe_on_failure "the windows on the display, bottom to top" windows_on_display
  describe_on_failure "the game's process" game_process
  at_exit stop_game
}

stop_game() {
  if [[ -n "${GAME_PID}" ]] && kept_alive "${GAME_PID}"; then
    # A game that a test stopped would hold its end signal until continued.
    signal_kept CONT "${GAME_PID}" || true
    signal_kept TERM "${GAME_PID}" || true
  fi
}

# on_own_display [XVFB_OPTION...]: runs this test again on a private X server of its own,
# started with those options, for a test that needs a server made its way or puts its own
# windows on it. Call it first, before the test starts anything.
on_own_display() {
  [[ -z "${E2E_OWN_DISPLAY:-}" ]] || return 0
  # exec leaves no end to this run: its folder goes now.
  rm -rf "${SCRATCH}"
  E2E_OWN_DISPLAY=1 XVFB_OPTIONS="$*" exec env -u DISPLAY \
    "${ROOT}/scripts/with-display" bash "$0" "${GAME}"
}

# next_case: closes the game's input (open_input's) and empties WORK, for the test's next case.
next_case() {
  exec 7>&-
  rm -rf "${WORK:?}"/*
}

# wait_for WHAT COMMAND...: polls COMMAND until it succeeds. Fails, naming WHAT, when the game
# (if started) ends first or after WAIT_LIMIT seconds. A game that ends just after the last look
# may have done what was waited for (ended, say): COMMAND has one more look before that fails.
wait_for() {
  local what=$1 deadline=$((SECONDS + WAIT_LIMIT))
  shift
  until "$@"; do
    if [[ -n "${GAME_PID}" ]] && ! kept_alive "${GAME_PID}"; then
      "$@" && return
      game_gone "while waiting for ${what}"
    fi
    [[ "${SECONDS}" -lt "${deadline}" ]] || fail "waited ${WAIT_LIMIT} s for ${what}: not seen"
    sleep 0.05
  done
}

# wrap_game NAME COMMAND: GAME becomes a script that runs the shell COMMAND with exec, which
# keeps the pid that start_game watches.
wrap_game() {
  printf '#!/bin/sh\nexec %s\n' "$2" >"${WRAPPERS}/$1"
  chmod +x "${WRAPPERS}/$1"
  GAME="${WRAPPERS}/$1"
}

# A window of this game by both its pid and its title (--all: xdotool's default takes either, and
# would find another copy of the game).
window_found() {
  WIN=$(xdotool search --all --pid "${GAME_PID}" --name '^Combat Quorvel$' 2>/dev/null \
    | head -n 1 || true)
  [[ -n "${WIN}" ]]
}

# launch_game [INPUT_FILE]: starts the game with that standard input (default: none at all)
# and waits for its window, for a test that then looks for what it needs itself.
launch_game() {
  local input=${1:-/dev/null}
  "${GAME}" <"${input}" >"${WORK}/stdout" 2>"${WORK}/stderr" &
  GAME_PID=$!
  keep_pid "${GAME_PID}"
  wait_for "window titled 'Combat Quorvel'" window_found
}

# start_game [INPUT_FILE]: launch_game, then waits for the window to show the menu.
start_game() {
  launch_game "$@"
  # A slow machine may take a while to show the first frame: wait for the menu itself.
  wait_for "menu in the window" menu_shown
}

# wait_exit [SECONDS]: waits for the game to end (at most WAIT_LIMIT s by default); its status
# goes to EXIT_STATUS.
wait_exit() {
  local limit=${1:-${WAIT_LIMIT}}
  local deadline=$((SECONDS + limit))
  while kept_alive "${GAME_PID}"; do
    [[ "${SECONDS}" -lt "${deadline}" ]] || fail "the game still runs after ${limit} s"
    sleep 0.05
  done
  EXIT_STATUS=0
  wait "${GAME_PID}" || EXIT_STATUS=$?
  GAME_PID=
}

# expect_no_stderr LABEL: the game wrote nothing on standard error (shown on failure).
expect_no_stderr() {
  [[ ! -s "${WORK}/stderr" ]] || fail "$1: the game wrote on standard error"
}

# expect_exit_status STATUS LABEL: the game that ended ended with STATUS.
expect_exit_status() {
  [[ "${EXIT_STATUS}" == "$1" ]] || fail "$2: exit status ${EXIT_STATUS}, expected $1"
}

expect_running() {
  kept_alive "${GAME_PID}" || game_gone "$*"
}

# game_process: the game's process as the kernel sees it, for a failure's report: its state (R
# running, S asleep, T stopped), where it sleeps, the CPU it has had, and how long it waited for
# one: a game slow because the machine is busy is told from one that waits for nothing.
game_process() {
  if [[ -z "${GAME_PID}" ]] || ! kept_alive "${GAME_PID}"; then
    echo "not running"
    return
  fi
  local stat
  local -a fields
  read -r stat <"/proc/${GAME_PID}/stat"
  read -r -a fields <<<"${stat##*) }"
  echo "state ${fields[0]} in $(cat "/proc/${GAME_PID}/wchan" 2>/dev/null || echo '?')," \
    "$(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK))) ms of CPU," \
    "$(cpu_wait_ms "${GAME_PID}") ms waiting for a CPU"
}

# ended_as PID: how a process of this shell's that has ended ended, in ENDED: "status N" or
# "killed by SIGNAME"; empty for one that is not this shell's child.
ended_as() {
  local status=0
  wait "$1" 2>/dev/null || status=$?
  ENDED=
  if ((status > 128 && status < 128 + 65)); then
    ENDED="killed by SIG$(kill -l $((status - 128)))"
  elif ((status != 127)); then
    ENDED="status ${status}"
  fi
}

# game_gone WHEN: fails for a game that has ended unasked, saying how, and whether the display
# server it needed had gone before it. The test sends the game no signal that ends it until its
# own end: a game killed by one, or a server killed, was killed from outside the test.
game_gone() {
  local how
  ended_as "${GAME_PID}"
  how=${ENDED}
  [[ "${how}" != killed* ]] || how+=", a signal from outside the test"
  server_gone_note
  fail "the game ended${how:+ (${how})}: $1${SERVER_NOTE}"
}

# server_gone_note: in SERVER_NOTE, "; NAME, its display server, had gone (how it ended)" when
# the display server that the test started for the game has gone; otherwise nothing.
server_gone_note() {
  SERVER_NOTE=
  if [[ ${#GAME_SERVER[@]} == 2 ]] && ! kept_alive "${GAME_SERVER[1]}"; then
    ended_as "${GAME_SERVER[1]}"
    SERVER_NOTE="; ${GAME_SERVER[0]}, its display server, had gone${ENDED:+ (${ENDED})}"
  fi
}

# quiet_for SECONDS: the game's threads did not wake once in that long.
quiet_for() {
  local before
  before=$(voluntary_switches "${GAME_PID}")
  sleep "$1"
  [[ "$(voluntary_switches "${GAME_PID}")" == "${before}" ]]
}

# expect_asleep WHERE: the game's threads do not wake once in ASLEEP_SECONDS. On a busy machine
# the frame or the turn just shown may still be ending: the count starts once the game has been
# quiet for a moment, or after 10 s of trying, when it counts whatever wakes it.
expect_asleep() {
  local before after _
  for _ in $(seq 20); do
    quiet_for 0.5 && break
  done
  before=$(voluntary_switches "${GAME_PID}")
  sleep "${ASLEEP_SECONDS}"
  after=$(voluntary_switches "${GAME_PID}")
  expect_running "$1"
  echo "wake-ups in ${ASLEEP_SECONDS} s $1: $((after - before))"
  [[ "$((after - before))" == 0 ]] || fail "$((after - before)) wake-ups in ${ASLEEP_SECONDS} s $1"
}

# open_input: a fifo for the game's standard input, kept open here so the game waits on it.
open_input() {
  mkfifo "${WORK}/input"
  exec 7<>"${WORK}/input"
  # shellcheck disable=SC2034 # read by the tests
  INPUT="${WORK}/input"
}

# send TEXT...: types each argument as one line at the game's console.
send() {
  printf '%s\n' "$@" >&7
}
