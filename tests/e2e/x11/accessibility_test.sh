#!/usr/bin/env bash
# Screen readers: on a private desktop bus with its accessibility bus (dbus-run-session and
# at-spi-bus-launcher), read with the AT-SPI Python bindings as a reader reads them, the game is
# the application "Combat Quorvel" whose frame holds Play, Options and Quit as push buttons where
# they are drawn on the screen, at 96 and at 192 dpi, following the window when it moves; the
# button the focus ring is on is the focused one, with a focus event at each Tab, and none before
# a key; a reader's press on Play plays and on Quit quits, at the menu only; a fight's window
# holds one panel per enemy with its four bars, their values those the console prints, turn after
# turn. With the reader's bridge connected the game sleeps at the menu and in a fight's wait, and
# answers pings. Without an accessibility bus, or without the game's accessibility module, the game
# plays as always and says nothing; so it does on a bus that never answers, served meanwhile.
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../screen_reader.sh
source "$(dirname "$0")/../screen_reader.sh"

# The tree where the window is, at this dpi, again once the window has moved, and at 96 dpi in a
# wider window, where the layout is drawn in its middle.
tree_case() {
  expect_menu_tree "the menu at ${DPI} dpi"
  xdotool windowmove "${WIN}" 7 9
  wait_for "the window moved" window_at 7 9
  expect_menu_tree "the menu at ${DPI} dpi, moved"
  [[ "${DPI}" == 96 ]] || return 0
  xdotool windowsize "${WIN}" 1600 600
  expect_menu_tree "the menu in a window of 1600 x 600"
  xdotool windowsize "${WIN}" 1200 600
  expect_menu_tree "the menu in its window of 1200 x 600 again"
}

window_at() {
  [[ "$(absolute X),$(absolute Y)" == "$1,$2" ]]
}

# layout_place: the window's place on the screen, and its size.
layout_place() {
  echo "$(absolute X) $(absolute Y)" \
    "$(xwininfo -id "${WIN}" | sed -n 's/^ *Width: //p; s/^ *Height: //p' | paste -sd ' ')"
}

expect_ping_answered() {
  "${PING_WINDOW}" "${WIN}" 2 || fail "no answer to a ping $1"
}

# Two turns of a fight: its panels, and the game asleep in its wait.
fight_case() {
  wait_for "the bridge's lease let go" lease_let_go
  expect_asleep "at the menu"
  expect_ping_answered "at the menu"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  expect_asleep "in a fight's wait"
  expect_ping_answered "in a fight's wait"
  expect_panels 1
  send "2 0 1 0" # Fire Ball
  wait_turn 2 || fail "the fight ended after the casting"
  expect_panels 2
  ! cmp -s "${WORK}/told-1" "${WORK}/told-2" || fail "the panels stayed as they were at turn 1"
  send 5
  wait_menu
}

# reader_said WORD
reader_said() {
  [[ "$(cat "${WORK}/pressed" 2>/dev/null)" == *"$1" ]]
}

# The press made during the fight was refused, or found its button gone.
pressed_late() {
  reader_said $'\n'refused || reader_said $'\n'gone
}

# A press on Options does nothing; one on a Play found at the menu and pressed during the fight
# is refused; a press on Play plays, and one on Quit quits.
actions_case() {
  local before
  before=$(turns_shown)
  expect_pressed Options
  reader press-later Play >"${WORK}/pressed" &
  keep_pid "$!"
  at_exit stop_process "$!"
  wait_for "the reader holding Play" reader_said holding
  click_play
  wait_turn $((before + 1)) || fail "the fight ended before its first turn"
  wait_for "the reader's press during the fight" pressed_late
  send 5
  wait_menu
  expect_pressed Play
  wait_turn $((before + 2)) || fail "the press on Play started no fight"
  send 5
  wait_menu
  [[ "$(turns_shown)" == $((before + 2)) ]] \
    || fail "$(($(turns_shown) - before)) fights, not the 2 clicked and pressed"
  expect_pressed Quit
  wait_exit
  expect_exit_status 0 "a reader's press on Quit"
}

# One run on a bus at DPI, on a screen of its own, in a desktop bus session of its own there.
on_bus() {
  on_own_display -screen 0 3840x2160x24
  in_bus_session
  echo "Xft.dpi: ${DPI}" | xrdb -merge
  open_input
  launch_game "${INPUT}"
  tree_case
  if [[ "${DPI}" == 96 ]]; then
    focus_case
    fight_case
    actions_case
  else
    expect_pressed Quit
    wait_exit
    expect_exit_status 0 "a reader's press on Quit at ${DPI} dpi"
  fi
  expect_no_stderr "on the bus at ${DPI} dpi"
  if [[ "${DPI}" == 96 ]]; then
    next_case
    without_module
  fi
}

# A session bus that starts no services: a desktop bus with no accessibility bus.
start_bare_session_bus() {
  cat >"${SCRATCH}/bare-session.conf" <<'END'
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
END
  local -a started
  mapfile -t started < <(dbus-daemon --config-file="${SCRATCH}/bare-session.conf" --fork \
    --print-address=1 --print-pid=1)
  keep_pid "${started[1]}"
  at_exit stop_process "${started[1]}"
  BARE_BUS=${started[0]}
  BARE_BUS_PID=${started[1]}
}

# without_bus_case LABEL: the menu asleep, a fight as always, nothing said.
without_bus_case() {
  open_input
  start_game "${INPUT}"
  local before after
  before=$(voluntary_switches "${GAME_PID}")
  sleep "${SLEEP_SECONDS}"
  after=$(voluntary_switches "${GAME_PID}")
  echo "wake-ups in ${SLEEP_SECONDS} s at the menu, $1: $((after - before))"
  [[ "${QUIET_WITHOUT_BUS}" != 1 || "$((after - before))" == 0 ]] \
    || fail "$1: $((after - before)) wake-ups at the menu"
  [[ "$((after - before))" != 0 ]] || QUIET_WITHOUT_BUS=1
  click_play
  wait_turn 1 || fail "$1: the fight ended before its first turn"
  head -n 46 "${WORK}/stdout" | cmp -s - "${E2E_DIR}/first_turn.txt" \
    || fail "$1: the first turn differs: $(head -n 46 "${WORK}/stdout" \
      | diff - "${E2E_DIR}/first_turn.txt")"
  [[ -z "${IN_SESSION:-}" ]] || expect_off_bus "$1"
  send 5
  wait_menu
  quit_game "$1: Quit"
  expect_no_stderr "$1"
  next_case
}

# expect_off_bus LABEL: on an accessibility bus, a reader finds no application of the game's.
expect_off_bus() {
  local status=0
  reader tree >"${WORK}/tree" 2>"${WORK}/reader-stderr" || status=$?
  [[ "${status}" == 3 ]] || fail "$1: the reader found the game, or failed (${status})"
}

# A copy of the game in a folder of its own, where its accessibility module is not: on the bus,
# the game plays as without one.
without_module() {
  local game=${GAME}
  # ATK and its bridge are the module's: the game itself starts without them.
  ! ldd "${GAME}" | grep libatk \
    || fail "the game links the accessibility libraries itself"
  mkdir -p "${SCRATCH}/alone"
  cp "${GAME}" "${SCRATCH}/alone/combat_quorvel"
  GAME="${SCRATCH}/alone/combat_quorvel"
  without_bus_case "on the bus, without the game's accessibility module"
  GAME=${game}
}

# silent_bus_case LABEL: the game on a bus that never answers is drawn and served from its first
# frame (a key moves the focus ring) while it asks, then plays as without a bus, saying nothing.
silent_bus_case() {
  open_input
  start_game "${INPUT}"
  press_key Tab
  wait_for "$1: the focus ring on Play" focus_on 0
  click_play
  wait_turn 1 || fail "$1: the fight ended before its first turn"
  head -n 46 "${WORK}/stdout" | cmp -s - "${E2E_DIR}/first_turn.txt" \
    || fail "$1: the first turn differs"
  send 5
  wait_menu
  quit_game "$1: Quit"
  expect_no_stderr "$1"
  next_case
}

# Buses that accept and never answer: a socket that a process listens on and reads nothing from,
# and a bus daemon stopped (SIGSTOP).
silent_buses() {
  local game=${GAME} listener daemon
  python3 -c 'import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
held = []
while True:
    held.append(server.accept()[0])' "${SCRATCH}/silent" &
  listener=$!
  at_exit stop_process "${listener}"
  wait_for "the silent socket" test -S "${SCRATCH}/silent"
  wrap_game silent-socket "env AT_SPI_BUS_ADDRESS='unix:path=${SCRATCH}/silent' '${game}'"
  silent_bus_case "on a socket that never answers"
  start_bare_session_bus
  daemon=${BARE_BUS_PID}
  kill -STOP "${daemon}"
  at_exit kill -CONT "${daemon}"
  wrap_game stopped-bus "env AT_SPI_BUS_ADDRESS='${BARE_BUS}' '${game}'"
  silent_bus_case "on a bus whose daemon is stopped"
  kill -CONT "${daemon}"
  GAME=${game}
}

# No desktop bus at all, and one with no accessibility bus.
without_bus() {
  QUIET_WITHOUT_BUS=
  local game=${GAME}
  wrap_game no-bus "env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS '${game}'"
  without_bus_case "without a desktop bus"
  start_bare_session_bus
  wrap_game bare-bus "env -u AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS='${BARE_BUS}' '${game}'"
  without_bus_case "on a desktop bus without an accessibility bus"
  GAME=${game}
}

main() {
  if [[ -n "${DPI:-}" ]]; then
    on_bus
    return
  fi
  need_screen_reader
  without_bus
  silent_buses
  local dpi
  for dpi in 96 192; do
    DPI=${dpi} QUIET_WITHOUT_BUS=${QUIET_WITHOUT_BUS} bash "$0" "${GAME}"
  done
  echo "accessibility: ok"
}

main "$@"
