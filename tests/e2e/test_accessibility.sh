#!/usr/bin/env bash
# Screen readers: on a private desktop bus with its accessibility bus (dbus-run-session and
# at-spi-bus-launcher), read with the AT-SPI Python bindings as a reader reads them, the game is
# the application "Combat Quorvel" whose frame holds Play, Options and Quit as push buttons where
# they are drawn on the screen, at 96 and at 192 dpi, following the window when it moves; the
# button the focus ring is on is the focused one, with a focus event at each Tab, and none before
# a key; a reader's press on Play plays and on Quit quits, at the menu only; a fight's window
# holds one panel per enemy with its four bars, their values those the console prints, turn after
# turn. With the reader's bridge connected the game sleeps at the menu and in a fight's wait, and
# answers pings. Without an accessibility bus the game plays as always and says nothing.
source "$(dirname "$0")/lib.sh" "$1"

# The menu and a fight's wait last this long while the wake-ups are counted.
readonly SLEEP_SECONDS=3
# The bridge lets go of the reference it leased for the game's registration 16 s after it: the
# one wake-up it makes of its own, once. Wake-ups are counted later than this in the game's life.
readonly LEASE_SECONDS=18
# The menu's buttons in the layout, in quarter pixels: name, x, y, width, height.
readonly MENU_BUTTONS=("Play 2100 1050 600 300" "Options 2250 1365 300 150"
  "Quit 2250 1605 300 150")
# Debian's python3, whose AT-SPI bindings the tests installed; another Python on PATH has none.
READER=(/usr/bin/python3 "${E2E_DIR}/screen_reader.py")

# reader COMMAND [ARGUMENT]: the screen reader's look at the game (screen_reader.py).
reader() {
  "${READER[@]}" "$1" "${GAME_PID}" "${@:2}"
}

read_tree() {
  reader tree >"${WORK}/tree" 2>"${WORK}/reader-stderr"
}

# menu_tree_read [FOCUSED]: the tree read now is the menu's (menu_tree).
menu_tree_read() {
  menu_tree "$@" >"${WORK}/expected-tree"
  read_tree && cmp -s "${WORK}/tree" "${WORK}/expected-tree"
}

# menu_tree [FOCUSED]: the menu's tree as a reader sees it with the window where it is now and
# at its size now (window_scale), FOCUSED the button with the focus.
menu_tree() {
  local x y scale entry name bx by bw bh focus
  x=$(absolute X)
  y=$(absolute Y)
  scale=$(window_scale)
  echo 'application "Combat Quorvel"'
  echo "  frame \"Combat Quorvel\" at ${x},${y}" \
    "size $((1200 * scale / 100))x$((600 * scale / 100))"
  for entry in "${MENU_BUTTONS[@]}"; do
    read -r name bx by bw bh <<<"${entry}"
    focus=
    [[ "${name}" != "${1:-}" ]] || focus=" focused"
    echo "    push button \"${name}\" at $((x + bx * scale / 400)),$((y + by * scale / 400))" \
      "size $((bw * scale / 400))x$((bh * scale / 400))${focus}"
  done
}

# expect_menu_tree LABEL [FOCUSED]: the tree becomes the menu's (the game may not be on the bus
# yet, nor its window placed and sized).
expect_menu_tree() {
  wait_for "$1: the menu's tree" menu_tree_read "${@:2}"
}

# window_scale: the window's pixels to one of the layout's, in percent: 200 where the window
# follows 192 dpi, 100 where this raylib keeps it at its size (test_hidpi checks which).
window_scale() {
  echo $(($(xwininfo -id "${WIN}" | sed -n 's/^ *Width: //p') * 100 / 1200))
}

# The tree where the window is, at this dpi, and again once the window has moved.
tree_case() {
  expect_menu_tree "the menu at ${DPI} dpi"
  xdotool windowmove "${WIN}" 7 9
  wait_for "the window moved" window_at 7 9
  expect_menu_tree "the menu at ${DPI} dpi, moved"
}

window_at() {
  [[ "$(absolute X),$(absolute Y)" == "$1,$2" ]]
}

# heard COUNT: the focus listener has printed COUNT lines.
heard() {
  [[ "$(wc -l <"${WORK}/focus")" -ge "$1" ]]
}

# Tab, Tab, Tab round the end, Shift+Tab: each focused button said, and the tree shows it.
focus_case() {
  reader focus 4 >"${WORK}/focus" 2>"${WORK}/reader-stderr" &
  local listener=$!
  at_exit stop_process "${listener}"
  wait_for "the focus listener ready" heard 1
  local key
  for key in Tab Tab Tab Tab shift+Tab; do
    press_key "${key}"
  done
  wait "${listener}" || fail "the focus events heard: $(cat "${WORK}/focus")"
  printf '%s\n' listening "Play, push button" "Options, push button" "Quit, push button" \
    "Play, push button" >"${WORK}/expected-focus"
  cmp -s "${WORK}/focus" "${WORK}/expected-focus" \
    || fail "the focus events differ: $(diff "${WORK}/focus" "${WORK}/expected-focus")"
  expect_menu_tree "the menu after the keys" Quit
}

# expect_asleep WHERE: no wake-up in SLEEP_SECONDS, where the game without a bus had none.
expect_asleep() {
  local before after
  before=$(voluntary_switches "${GAME_PID}")
  sleep "${SLEEP_SECONDS}"
  after=$(voluntary_switches "${GAME_PID}")
  expect_running "$1"
  echo "wake-ups in ${SLEEP_SECONDS} s $1: $((after - before))"
  [[ "${QUIET_WITHOUT_BUS}" != 1 || "$((after - before))" == 0 ]] \
    || fail "$((after - before)) wake-ups in ${SLEEP_SECONDS} s $1"
}

# older_than SECONDS: the game has run that long.
older_than() {
  local ticks started
  ticks=$(getconf CLK_TCK)
  started=$(sed 's/.*) //' "/proc/${GAME_PID}/stat" | cut -d' ' -f20)
  awk -v up="$(cut -d' ' -f1 /proc/uptime)" -v at="${started}" -v tick="${ticks}" -v s="$1" \
    'BEGIN { exit !(up - at / tick > s) }'
}

expect_ping_answered() {
  "${PING_WINDOW}" "${WIN}" 2 || fail "no answer to a ping $1"
}

# panels_told: the panels in the tree, without their places.
panels_told() {
  grep -E '^ +(panel|level bar) ' "${WORK}/tree" | sed 's/ at [0-9,]* size [0-9x]*//'
}

# panels_printed: the enemies of the console's last turn, as their panels should be told.
panels_printed() {
  awk '/^Mage$/ { n = 0 } { line[++n] = $0 }
    /^Tame: / { print "    panel \"" line[n - 5] "\""
      for (i = 3; i >= 1; i--) bar(line[n - i]); bar($0) }
    function bar(l, name, figures) {
      name = tolower(substr(l, 1, index(l, ":") - 1))
      split(substr(l, index(l, " ") + 1), figures, "/")
      print "      level bar \"" name "\" value " figures[1] " of 0 to " figures[2] }' \
    "${WORK}/stdout" | tail -n 15
}

# expect_panels TURN: the panels told are the enemies the console printed at that turn.
expect_panels() {
  wait_for "the game on the accessibility bus" read_tree
  panels_told >"${WORK}/told-$1"
  cmp -s "${WORK}/told-$1" <(panels_printed) \
    || fail "turn $1: the panels differ from the console:" \
      "$(diff "${WORK}/told-$1" <(panels_printed))"
}

# Two turns of a fight: its panels, and the game asleep in its wait.
fight_case() {
  wait_for "the bridge's lease let go" older_than "${LEASE_SECONDS}"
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
  [[ "$(reader press Options)" == "done" ]] || fail "the press on Options was not taken"
  reader press-later Play >"${WORK}/pressed" &
  at_exit stop_process "$!"
  wait_for "the reader holding Play" reader_said holding
  click_play
  wait_turn $((before + 1)) || fail "the fight ended before its first turn"
  wait_for "the reader's press during the fight" pressed_late
  send 5
  wait_menu
  [[ "$(reader press Play)" == "done" ]] || fail "the press on Play was not taken"
  wait_turn $((before + 2)) || fail "the press on Play started no fight"
  send 5
  wait_menu
  [[ "$(turns_shown)" == $((before + 2)) ]] \
    || fail "$(($(turns_shown) - before)) fights, not the 2 clicked and pressed"
  [[ "$(reader press Quit)" == "done" ]] || fail "the press on Quit was not taken"
  wait_exit
  expect_exit_status 0 "a reader's press on Quit"
}

# One run on a bus at DPI, on a screen of its own, in a desktop bus session of its own there,
# which starts the accessibility bus when asked (its launcher is a service of the desktop bus).
on_bus() {
  on_own_display -screen 0 3840x2160x24
  if [[ -z "${IN_SESSION:-}" ]]; then
    # The launcher's socket goes into a runtime folder of this run's, not into the home folder
    # that other tests share; the folder goes with the run.
    local runtime
    runtime=$(mktemp -d)
    rm -rf "${SCRATCH}"
    IN_SESSION=1 XDG_RUNTIME_DIR=${runtime} exec bash -c \
      'dbus-run-session -- bash "$1" "$2"; status=$?; rm -rf "$3"; exit "${status}"' \
      session "$0" "${GAME}" "${runtime}"
  fi
  echo "Xft.dpi: ${DPI}" | xrdb -merge
  show_on_failure "the tree last read" "${WORK}/tree"
  show_on_failure "the tree expected" "${WORK}/expected-tree"
  show_on_failure "the reader's errors" "${WORK}/reader-stderr"
  wait_for "the accessibility bus" dbus-send --session --dest=org.a11y.Bus --print-reply \
    /org/a11y/bus org.a11y.Bus.GetAddress
  open_input
  launch_game "${INPUT}"
  tree_case
  if [[ "${DPI}" == 96 ]]; then
    focus_case
    fight_case
    actions_case
  else
    [[ "$(reader press Quit)" == "done" ]] || fail "the press on Quit was not taken"
    wait_exit
    expect_exit_status 0 "a reader's press on Quit at ${DPI} dpi"
  fi
  expect_no_stderr "on the bus at ${DPI} dpi"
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
  at_exit stop_process "${started[1]}"
  BARE_BUS=${started[0]}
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
  send 5
  wait_menu
  quit_game "$1: Quit"
  expect_no_stderr "$1"
  next_case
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
  local tool
  for tool in dbus-run-session dbus-daemon dbus-send; do
    command -v "${tool}" >/dev/null || skip "${tool} is not installed"
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
  [[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]] \
    || skip "at-spi2-core's accessibility bus is not installed"
  without_bus
  local dpi
  for dpi in 96 192; do
    DPI=${dpi} QUIET_WITHOUT_BUS=${QUIET_WITHOUT_BUS} bash "$0" "${GAME}"
  done
  echo "accessibility: ok"
}

main "$@"
