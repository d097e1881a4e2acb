# shellcheck shell=bash
# bench/run's runs on Wayland, under a weston of the bench's own: the game's wait, pinged by
# weston at clicks on its surface, and the idle menu as on X11. Sourced by bench/run, after
# runs.sh.

# start_wayland_fight: start_fight under weston (its click and shot on the game's surface); sets
# GAME_PID and SURFACE.
start_wayland_fight() {
  open_input
  # shellcheck disable=SC2153 # open_input sets INPUT
  launch "${BUILD}/combat_quorvel" "${INPUT}"
  wait_for "the game's window in weston" surface_found
  wait_for "the menu on weston" menu_shown
  click_play
  wait_turn 1 || fail "the fight ended before its first turn under weston"
  sleep 1 # into the wait, past the turn's drawing
}

# click_every_half_second: a click where the pointer is, on the game's surface, every half
# second until ${WORK}/stop appears: each activates the surface, and weston pings the game.
click_every_half_second() {
  while [[ ! -e "${WORK}/stop" ]]; do
    sleep 0.5 &
    hold_button
    wait $!
  done
}

# weston_pings FROM TO: "answered sent returned" of the pings weston sent on lines FROM+1 to TO
# of its log: those answered within 0.4 s, all, those answered at all.
weston_pings() {
  weston_ping_delays "${WESTON_LOG}" "$1" "$2" \
    | awk '{ n++ } $2 != "none" { b++; if ($2 <= 400) a++ } END { printf "%d %d %d\n", a, n, b }'
}

# pings_returned FROM TO: every ping of those lines has had its answer.
pings_returned() {
  weston_pings "$1" "$2" | awk '{ exit ($2 != $3) }'
}

# measure_wayland_wait SECONDS: measure_wait under weston, the pings those of clicks on the
# game's surface; appends to ${RESULTS}/wayland-wait.
measure_wayland_wait() {
  local wakeups cpu clicker mover from to _
  start_wayland_fight
  wakeups=$(wakeups_per_second "${GAME_PID}" "$1")
  rm -f "${WORK}/stop"
  from=$(log_lines)
  click_every_half_second &
  clicker=$!
  # weston's output at scale 1: its pixels are the layout's.
  sweep "${WESTON_WIN}" "${SURFACE[0]}" "${SURFACE[1]}" &
  mover=$!
  cpu=$(cpu_per_second "${GAME_PID}" "$1")
  touch "${WORK}/stop"
  wait "${clicker}" "${mover}"
  to=$(log_lines)
  # The last answer may be on its way; one that never comes counts as unanswered.
  for _ in $(seq 20); do
    pings_returned "${from}" "${to}" && break
    sleep 0.05
  done
  expect_running "during its wait under weston"
  echo "${wakeups} ${cpu} $(weston_pings "${from}" "${to}" | cut -d' ' -f1,2)" \
    >>"${RESULTS}/wayland-wait"
  end_run
  echo "  wayland game wait: $(tail -n 1 "${RESULTS}/wayland-wait")" \
    "(wake-ups per s, CPU s per s, pings answered, pings)" >&2
}

# wayland_runs RUNS SECONDS: the X11 runs again, under a weston of the bench's own.
wayland_runs() {
  local run
  # The tests' weston, whose shot and click, from here on, are on the game's surface there.
  # shellcheck source=../tests/e2e/weston.sh
  source "${ROOT}/tests/e2e/weston.sh"
  start_weston 1
  # Only a Wayland client can then start at all.
  # shellcheck disable=SC2034 # read by launch
  CLIENT=(env -u DISPLAY "WAYLAND_DISPLAY=${WESTON_SOCKET}")
  for run in $(seq "$1"); do
    echo "Wayland run ${run} of $1" >&2
    if [[ $((run % 2)) == 1 ]]; then
      measure_menu wayland-game "${BUILD}/combat_quorvel" "$2"
      measure_menu wayland-bare "${BUILD}/bench/bare_window" "$2"
    else
      measure_menu wayland-bare "${BUILD}/bench/bare_window" "$2"
      measure_menu wayland-game "${BUILD}/combat_quorvel" "$2"
    fi
    measure_wayland_wait "$2"
  done
}
