#!/usr/bin/env bash
# The game as a Wayland client, on a weston of the test's own: its surface is 1200 x 600 in the
# layout's units, drawn at the output's pixels at scale 2 (the 1x menu scaled, crisp), clicks
# land where Play and Quit are drawn, its app_id is its desktop file's name and it says nothing
# on standard error. It sleeps on the display at the menu and in a fight's wait, so it answers
# weston's pings at once; a close request during a fight is kept until the fight ends; the keys
# work the menu as on X11.
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../weston.sh
source "$(dirname "$0")/../weston.sh"

# weston pings the game at each of this many clicks.
readonly PING_CLICKS=3
# A ping is answered within this many milliseconds.
readonly PING_LIMIT_MS=20

# menu_drawn_scaled PERCENT: the output shows the 1x menu scaled (drawn_scaled).
menu_drawn_scaled() {
  shot_output scaled 2>/dev/null && drawn_scaled "${SCRATCH}/menu-1x.png" scaled "$1"
}

# expect_crisp_edges ROW: that row of the output, across Play above its label, is black and blue
# alone: a frame drawn at the layout's size and stretched by weston would blend them at the edges.
expect_crisp_edges() {
  local colours width
  width=$(identify -format %w "${WORK}/scaled.png")
  colours=$(convert "${WORK}/scaled.png" -crop "${width}x1+0+$1" +repage -unique-colors \
    -depth 8 txt:- | sed -n 's/.*(\([0-9]*,[0-9]*,[0-9]*\).*/\1/p' | sort | paste -sd ' ')
  [[ "${colours}" == "${BLACK} ${BLUE}" ]] \
    || fail "the output's row ${1} across Play: colours ${colours}, not black and blue alone"
}

# at_scale: on weston's output scale, the surface's size, the menu drawn, Play and Quit clicked
# where drawn.
at_scale() {
  local scale=${WESTON_SCALE}
  open_input
  start_on_wayland "${INPUT}"
  local size="$((SURFACE[2] - SURFACE[0])) x $((SURFACE[3] - SURFACE[1]))"
  [[ "${size}" == "1200 x 600" ]] || fail "scale ${scale}: a surface of ${size}"
  if [[ "${scale}" == 1 ]]; then
    shot_output menu-1x
    cp "${WORK}/menu-1x.png" "${SCRATCH}/menu-1x.png"
  else
    wait_for "the menu drawn at scale ${scale}" menu_drawn_scaled "$((scale * 100))"
    expect_crisp_edges "$((270 * scale))"
  fi
  click_play
  wait_turn 1 || fail "scale ${scale}: a click on the drawn Play started no fight"
  send 5
  wait_menu
  quit_game "Quit at scale ${scale}"
  expect_no_stderr "scale ${scale}"
  next_case
}

# identity: weston knows the game's toplevel by its title and its app_id.
identity() {
  launch_on_wayland
  local view
  view=$(game_view | head -n 1)
  [[ "${view}" == "top-level window 'Combat Quorvel' of combat-quorvel" ]] \
    || fail "the game's toplevel as weston names it: ${view}"
  wait_menu
  quit_game "Quit after the app_id"
  next_case
}

# no_wake_ups: at the menu and in a fight's wait at the terminal, with the pointer away from
# weston, the game sleeps until something comes.
no_wake_ups() {
  open_input
  pointer_away
  start_on_wayland "${INPUT}"
  expect_asleep "at the menu"
  click_play
  pointer_away
  wait_turn 1 || fail "the fight ended before its first turn"
  expect_asleep "in a fight's wait"
  send 5
  wait_menu
  quit_game "Quit after the wake-ups"
  next_case
}

# pings_answered FROM_LINE: weston has sent pings since that line of its log, and has the pong of
# every one.
pings_answered() {
  local delays
  delays=$(ping_delays "$1")
  [[ -n "${delays}" && "${delays}" != *none* ]]
}

# cursor_set_since LINE: the game has set its cursor since that line of weston's log: it has
# taken the pointer's entry onto its surface.
cursor_set_since() {
  wayland_requested "${WESTON_LOG}" "$1" wl_pointer set_cursor
}

# expect_pings_answered WHERE: the pointer brought onto the game's surface and its entry taken,
# then a few presses of the secondary button there, each a ping from weston; every ping answered
# within PING_LIMIT_MS, less the time the game and weston waited for a CPU that other programs
# held, from the press to its pong (nothing on an idle machine). A primary press at the menu
# draws a frame, and a ping that comes with it waits for the frame's end: the secondary button's
# find the game in its wait.
expect_pings_answered() {
  local entered first from _ before waited delays=
  entered=$(log_lines)
  pointer_to "$(((SURFACE[0] + 100) * WESTON_SCALE))" "$(((SURFACE[1] + 100) * WESTON_SCALE))"
  wait_for "the game's cursor on its surface $1" cursor_set_since "${entered}"
  first=$(log_lines)
  for _ in $(seq "${PING_CLICKS}"); do
    from=$(log_lines)
    before=$(cpu_wait_ms "${GAME_PID}" "${WESTON_PID}")
    xdotool click 3
    wait_for "pongs $1" pings_answered "${from}"
    waited=$(awk -v a="${before}" -v b="$(cpu_wait_ms "${GAME_PID}" "${WESTON_PID}")" \
      'BEGIN { printf "%.3f", b - a }')
    delays+=$(ping_delays "${from}" | sed "s/\$/ ${waited}/")$'\n'
  done
  delays=$(sed '/^$/d' <<<"${delays}")
  echo "ping delays $1 (serial, ms, ms waiting for a CPU): $(paste -sd ' ' <<<"${delays}")"
  [[ "$(wc -l <<<"${delays}")" -ge "${PING_CLICKS}" ]] \
    || fail "$1: weston sent ${PING_CLICKS} clicks and only these pings: ${delays}"
  local slow
  slow=$(awk -v limit="${PING_LIMIT_MS}" '$2 - $3 > limit { print $1; exit }' <<<"${delays}")
  [[ -n "${slow}" ]] || return 0
  # What weston and the game said while the first late ping waited.
  tail -n +"${first}" "${WESTON_LOG}" | sed -n "/ping(${slow})/,/pong(${slow})/p" \
    >"${WORK}/late-ping.log"
  fail "$1: pings answered after more than ${PING_LIMIT_MS} ms: ${delays}" "${WORK}/late-ping.log"
}

# pings: weston's pings at the menu and in a fight's wait answered at once.
pings() {
  open_input
  start_on_wayland "${INPUT}"
  expect_pings_answered "at the menu"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  expect_pings_answered "in a fight's wait"
  send 5
  wait_menu
  quit_game "Quit after the pings"
  next_case
}

# close_during_fight: libdecor's close button, pressed while a fight waits at the terminal: as on
# X11, the fight goes on, its pass is completed, and the game ends with status 0.
close_during_fight() {
  open_input
  start_on_wayland "${INPUT}"
  click_play
  wait_turn 1 || fail "the fight ended before its first turn"
  click_close_button
  expect_running "at the close button during the fight"
  send 5
  wait_exit 10
  expect_exit_status 0 "the close button during a fight"
  expect_ended_at_first_turn "the close button during a fight"
  next_case
}

# keyboard: no focus before a key; Tab puts it on Play, and Enter plays; back at the menu, Up
# takes it round to Quit, and Enter quits.
keyboard() {
  open_input
  start_on_wayland "${INPUT}"
  ! focus_on 0 || fail "a focus drawn before any key"
  press_key Tab
  wait_for "the focus on Play after Tab" focus_on 0
  press_key Return
  wait_turn 1 || fail "Enter on the focused Play started no fight"
  send 5
  wait_menu
  press_key Up
  wait_for "the focus on Quit after Up from Play" focus_on 2
  press_key Return
  wait_exit
  expect_exit_status 0 "Enter on the focused Quit"
  next_case
}

main() {
  need_weston
  on_own_display -screen 0 3840x2160x24
  start_weston 1
  at_scale
  identity
  no_wake_ups
  pings
  close_during_fight
  keyboard
  stop_weston
  start_weston 2
  at_scale
  echo "wayland: ok"
}

main "$@"
