# shellcheck shell=bash
# bench/run's runs on X11: a program's figures at the idle menu, the game's in a fight's wait,
# and how each is measured. Sourced by bench/run.

# CPU time so far of every thread of a process, in seconds (nanosecond counters).
cpu_seconds() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.6f", ns / 1e9 }'
}

# per_second COUNT0 COUNT1 T0 T1: how much a count grew from T0 to T1 (wall clock), per second.
per_second() {
  awk -v n0="$1" -v n1="$2" -v t0="$3" -v t1="$4" 'BEGIN { printf "%.3f", (n1 - n0) / (t1 - t0) }'
}

# wakeups_per_second PID SECONDS: its wake-ups over that many seconds, per second.
wakeups_per_second() {
  local switches0 t0
  switches0=$(voluntary_switches "$1")
  t0=${EPOCHREALTIME}
  sleep "$2"
  per_second "${switches0}" "$(voluntary_switches "$1")" "${t0}" "${EPOCHREALTIME}"
}

# launch PROGRAM INPUT: starts it with the first-frame probe and waits for its first frame;
# sets GAME_PID, STARTED (wall clock) and FIRST (wall clock of the first frame).
launch() {
  local frame="${WORK}/frame"
  rm -f "${frame}"
  STARTED=${EPOCHREALTIME}
  QUORVEL_FIRST_FRAME_FILE=${frame} LD_PRELOAD="${BUILD}/bench/libfirst_frame_probe.so" \
    "${CLIENT[@]}" "$1" <"$2" >"${WORK}/stdout" 2>/dev/null &
  GAME_PID=$!
  keep_pid "${GAME_PID}"
  wait_for "the first frame of $1" test -s "${frame}"
  FIRST=$(cat "${frame}")
}

stop() {
  signal_kept TERM "$1" || true
  wait "$1" 2>/dev/null || true
}

# end_run: the measured program stopped, and its run's files gone.
end_run() {
  stop "${GAME_PID}"
  GAME_PID=
  next_case
}

# cpu_per_second PID SECONDS: its CPU time over that many seconds, per second.
cpu_per_second() {
  local cpu0 cpu1 t0 t1
  cpu0=$(cpu_seconds "$1")
  t0=${EPOCHREALTIME}
  sleep "$2"
  cpu1=$(cpu_seconds "$1")
  t1=${EPOCHREALTIME}
  awk -v c0="${cpu0}" -v c1="${cpu1}" -v t0="${t0}" -v t1="${t1}" \
    'BEGIN { printf "%.6f", (c1 - c0) / (t1 - t0) }'
}

# measure_menu NAME PROGRAM SECONDS: one run at the idle menu; appends "first_frame_s
# cpu_per_second peak_kb wake-ups_per_second" to ${RESULTS}/NAME.
measure_menu() {
  local cpu peak wakeups switches0 t0
  launch "$2" /dev/null
  sleep 1 # past start-up, into the idle menu
  switches0=$(voluntary_switches "${GAME_PID}")
  t0=${EPOCHREALTIME}
  cpu=$(cpu_per_second "${GAME_PID}" "$3")
  wakeups=$(per_second "${switches0}" "$(voluntary_switches "${GAME_PID}")" "${t0}" \
    "${EPOCHREALTIME}")
  peak=$(awk '/^VmHWM:/ { print $2 }' /proc/"${GAME_PID}"/status)
  end_run
  awk -v s="${STARTED}" -v f="${FIRST}" -v c="${cpu}" -v p="${peak}" -v w="${wakeups}" \
    'BEGIN { printf "%.6f %.6f %d %.3f\n", f - s, c, p, w }' >>"${RESULTS}/$1"
  echo "  $1 menu: $(tail -n 1 "${RESULTS}/$1")" \
    "(first frame s, CPU s per s, peak KiB, wake-ups per s)" >&2
}

# start_fight: the game waiting at its first turn, its input a fifo kept open with nothing in
# it; sets GAME_PID and WIN.
start_fight() {
  open_input
  launch "${BUILD}/combat_quorvel" "${INPUT}"
  wait_for "the game's window" window_found
  wait_for "the menu in the window" menu_shown
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  sleep 1 # into the wait, past the turn's drawing
}

# ping_every_half_second: pings the game's window until killed; a line per ping in
# ${WORK}/pings, "1" when it was answered within 0.4 s.
ping_every_half_second() {
  while true; do
    sleep 0.5 &
    if "${BUILD}/tests/ping_window" "${WIN}" 0.4 2>/dev/null; then
      echo 1
    else
      echo 0
    fi >>"${WORK}/pings"
    wait $!
  done
}

# sweep WINDOW LEFT TOP: the pointer to and fro over the game's window, or its surface at LEFT, TOP
# in WINDOW, until ${WORK}/stop appears.
sweep() {
  local x
  while true; do
    for x in $(seq 100 20 1100) $(seq 1100 -20 100); do
      [[ ! -e "${WORK}/stop" ]] || return 0
      xdotool mousemove --window "$1" $(($2 + x)) $(($3 + 300))
    done
  done
}

# measure_wait SECONDS: one run of the game in a fight's wait; appends "wake-ups_per_second
# cpu_per_second pings_answered pings" to ${RESULTS}/wait.
measure_wait() {
  local wakeups cpu pinger mover
  start_fight
  wakeups=$(wakeups_per_second "${GAME_PID}" "$1")
  : >"${WORK}/pings"
  ping_every_half_second &
  pinger=$!
  keep_pid "${pinger}"
  rm -f "${WORK}/stop"
  sweep "${WIN}" 0 0 &
  mover=$!
  cpu=$(cpu_per_second "${GAME_PID}" "$1")
  stop "${pinger}"
  touch "${WORK}/stop"
  wait "${mover}"
  expect_running "during its wait"
  echo "${wakeups} ${cpu} $(grep -c 1 "${WORK}/pings" || true) $(wc -l <"${WORK}/pings")" \
    >>"${RESULTS}/wait"
  end_run
  echo "  game wait: $(tail -n 1 "${RESULTS}/wait")" \
    "(wake-ups per s, CPU s per s, pings answered, pings)" >&2
}
