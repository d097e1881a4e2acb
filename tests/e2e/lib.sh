# Shared steps of the end-to-end tests: the real game under X, driven by xdotool.
# Usage in a test: source "$(dirname "$0")/lib.sh" "$1"; start_game [INPUT]; click_play; ...
# WORK holds a case's files (the game's stdout and stderr, screenshots); next_case empties it.
# shellcheck shell=bash
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

# The centres of the menu's buttons in the game's 1200 x 600 window.
readonly PLAY_BUTTON=(600 300) OPTIONS_BUTTON=(600 360) QUIT_BUTTON=(600 420)
# The top edge of the keyboard's focus ring round each of them, at x = 600.
# shellcheck disable=SC2034 # for the tests
readonly FOCUS_RING_TOPS=(260 338 398)
readonly FOCUS_RING_WHITE=255,255,255
# Blue: the Play button, the enemies' panels. Black: the background.
# shellcheck disable=SC2034 # for the tests
readonly BLUE=0,121,241 BLACK=0,0,0

# The game the test drives, and what it has: its pid while it runs, its window, how it ended.
GAME=
GAME_PID=
WIN=
EXIT_STATUS=
E2E_DIR=
WORK=
WRAPPERS=
# How long a wait may last: generous, as a sanitizer build on two busy cores is slow, and a
# passing run never waits for the limit.
WAIT_LIMIT=${WAIT_LIMIT:-30}

# e2e_setup GAME: the folders of this run, and the game stopped at the end if still running.
e2e_setup() {
  GAME=$1
  E2E_DIR="${ROOT}/tests/e2e"
  make_scratch
  WORK="${SCRATCH}/work"
  WRAPPERS="${SCRATCH}/wrappers" # outside WORK, which tests empty between their cases
  mkdir -p "${WORK}" "${WRAPPERS}"
  show_on_failure "game stderr" "${WORK}/stderr"
  show_on_failure "the last look for the menu (a pixel of Play, or why no screenshot)" \
    "${WORK}/menu-look"
  describe_on_failure "the windows on the display, bottom to top" windows_on_display
  at_exit stop_game
}

stop_game() {
  if [[ -n "${GAME_PID}" ]] && kill -0 "${GAME_PID}" 2>/dev/null; then
    # A game that a test stopped would hold its end signal until continued.
    kill -CONT "${GAME_PID}" 2>/dev/null || true
    kill "${GAME_PID}" 2>/dev/null || true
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
# (if started) ends first or after WAIT_LIMIT seconds.
wait_for() {
  local what=$1 deadline=$((SECONDS + WAIT_LIMIT))
  shift
  until "$@"; do
    [[ -z "${GAME_PID}" ]] || expect_running "while waiting for ${what}"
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

# stop_process PID: ends a helper process that a test started, if it still runs.
stop_process() {
  kill "$1" 2>/dev/null || true
}

# wm_ready: a window manager runs on this display (it has named its check window).
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# windows_on_display: the named windows on the test's display, bottom to top, each with its
# geometry: the window manager's list when one runs, otherwise the screen's own windows.
windows_on_display() {
  local stacking id
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/.*# //p' | tr -d ,)
  if [[ -z "${stacking}" ]]; then
    xwininfo -root -children 2>/dev/null | grep -E '^ +0x[0-9a-f]+ "'
    return
  fi
  for id in ${stacking}; do
    echo "${id} \"$(xdotool getwindowname "${id}" 2>/dev/null || true)\"" \
      "$(xwininfo -id "${id}" 2>/dev/null | sed -n 's/^ *-geometry //p')"
  done
}

# start_window_manager COMMAND...: a real window manager on the test's display, its log in WORK,
# ended with the test, and all it started; returns once it runs. Its home is the test's own:
# fluxbox writes its first configuration there, and two tests starting it at once in one home
# would read each other's half-written files.
start_window_manager() {
  local home="${SCRATCH}/$1-home"
  mkdir -p "${home}"
  # fluxbox's style sets a wallpaper with whichever setter it finds, ImageMagick's display here,
  # which fails on this server; fbsetbg then puts a message window over the middle of the
  # screen, where the game's buttons are, and above the game's window whenever fluxbox has not
  # given the game the focus yet.
  if [[ "$1" == fluxbox ]]; then
    mkdir -p "${home}/.fluxbox"
    echo "background: none" >"${home}/.fluxbox/overlay"
  fi
  # In a process group of its own, which the test's end ends with whatever it started.
  HOME="${home}" XDG_CONFIG_HOME="${home}/.config" XDG_CACHE_HOME="${home}/.cache" \
    setsid "$@" >"${WORK}/$1.log" 2>&1 &
  at_exit stop_group "$!"
  show_on_failure "$1 log" "${WORK}/$1.log"
  wait_for "$1 running" wm_ready
}

# frame_extent LEFT|RIGHT|TOP|BOTTOM: the frame a window manager put around the game's window;
# fails while there is none.
frame_extent() {
  local -a extents
  read -r -a extents <<<"$(xprop -id "${WIN}" _NET_FRAME_EXTENTS 2>/dev/null \
    | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')"
  [[ ${#extents[@]} == 4 ]] || return 1
  case $1 in
    LEFT) echo "${extents[0]}" ;;
    RIGHT) echo "${extents[1]}" ;;
    TOP) echo "${extents[2]}" ;;
    BOTTOM) echo "${extents[3]}" ;;
  esac
}

framed() {
  frame_extent TOP >/dev/null
}

# absolute X|Y: where the game's window itself (inside any frame) is on the screen.
absolute() {
  xwininfo -id "${WIN}" | sed -n "s/.*Absolute upper-left $1: *//p"
}

# launch_game [INPUT_FILE]: starts the game with that standard input (default: none at all)
# and waits for its window, for a test that then looks for what it needs itself.
launch_game() {
  local input=${1:-/dev/null}
  "${GAME}" <"${input}" >"${WORK}/stdout" 2>"${WORK}/stderr" &
  GAME_PID=$!
  wait_for "window titled 'Combat Quorvel'" window_found
}

# start_game [INPUT_FILE]: launch_game, then waits for the window to show the menu.
start_game() {
  launch_game "$@"
  # A slow machine may take a while to show the first frame: wait for the menu itself.
  wait_for "menu in the window" menu_shown
}

# hold_button [BUTTON]: a press of that (physical) button, the primary by default, where the
# pointer is, held across a few frames, as raylib only sees a button that stays down for a frame.
hold_button() {
  local button=${1:-1}
  xdotool mousedown "${button}"
  sleep 0.1
  xdotool mouseup "${button}"
  sleep 0.2
}

# press_at BUTTON X Y: hold_button of that button at that point of the window.
press_at() {
  xdotool mousemove --window "${WIN}" "$2" "$3"
  sleep 0.05
  hold_button "$1"
}

# click X Y [quick]: a click at that point of the window. By default a held press (press_at);
# "quick": pressed and released at once, within a frame.
click() {
  if [[ "${3:-}" == quick ]]; then
    xdotool mousemove --window "${WIN}" "$1" "$2" click 1
    return
  fi
  press_at 1 "$1" "$2"
}

# click_play [quick], click_options [quick], click_quit [quick]: a click on that menu button.
click_play() {
  click "${PLAY_BUTTON[@]}" "$@"
}

click_options() {
  click "${OPTIONS_BUTTON[@]}" "$@"
}

click_quit() {
  click "${QUIT_BUTTON[@]}" "$@"
}

# quit_game [LABEL]: a click on Quit, and the game ends with status 0; LABEL names the case in
# a failure.
quit_game() {
  click_quit
  wait_exit
  expect_exit_status 0 "${1:-Quit}"
}

press_key() {
  xdotool mousemove --window "${WIN}" 10 10
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
  sleep 0.2
}

# shot NAME: a screenshot of the game's window into ${WORK}/NAME.png.
shot() {
  # Bounded: a screenshot that cannot be had is a failed look, which the waits try again.
  timeout 20 import -window "${WIN}" "${WORK}/$1.png"
}

# pixel NAME X Y: "r,g,b" of one pixel of a screenshot.
pixel() {
  convert "${WORK}/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- \
    | sed -n '2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# ring_drawn NAME BUTTON: the screenshot shows the focus ring's top edge, white, just above that
# menu button (0 Play, 1 Options, 2 Quit).
ring_drawn() {
  [[ "$(pixel "$1" 600 "${FOCUS_RING_TOPS[$2]}")" == "${FOCUS_RING_WHITE}" ]]
}

# focus_on BUTTON: the window shows the focus ring on that menu button.
focus_on() {
  shot probe 2>/dev/null && ring_drawn probe "$1"
}

# expect_pixel NAME X Y R,G,B
expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [[ "${got}" == "$4" ]] || fail "$1 at ($2, $3): expected $4, got ${got}"
}

# differing_pixels A B [COMPARE_OPTION...]: how many pixels of image B differ from image A as
# compare sees them with those options (-fuzz: colours that near are alike), a whole number;
# nothing when compare cannot tell, as for images of two sizes (which compare would measure by
# where they overlap). Counted from compare's map of the pixels that differ, white on
# black, which every ImageMagick draws alike; not from its -metric AE, which ImageMagick 6 and
# 7.1.1 print as a count ("536", "536 (0.000331)", "1.5e+06"), but 7.1.2 as the sum of the
# differing pixels' distances ("75.3725 (0.00753725)" for 961 pixels 20 levels of 255 apart,
# "0.00392157" for one pixel a level apart).
differing_pixels() {
  local sizes mean
  sizes=$(identify -format '%w %h\n' "$1" "$2" 2>/dev/null) || return 0
  [[ "$(sed -n 1p <<<"${sizes}")" == "$(sed -n 2p <<<"${sizes}")" ]] || return 0
  mean=$(compare "${@:3}" "$1" "$2" -compose src -highlight-color white -lowlight-color black \
    miff:- 2>/dev/null | convert miff:- -alpha off -precision 17 -format '%[fx:mean*w*h]' info:- \
    2>/dev/null) || true
  awk '$0 ~ /^[0-9.]+(e[-+]?[0-9]+)?$/ { printf "%.0f\n", $0 }' <<<"${mean}"
}

# shot_difference A B: how many pixels of the two screenshots differ.
shot_difference() {
  differing_pixels "${WORK}/$1.png" "${WORK}/$2.png"
}

# scaled_difference ONE_X SHOT PERCENT: how many pixels of the screenshot SHOT differ from the
# path ONE_X's screenshot scaled by PERCENT, nearest neighbour (colours within 10 % are alike).
scaled_difference() {
  convert "$1" -filter point -resize "$3%" "${WORK}/expected.png"
  differing_pixels "${WORK}/expected.png" "${WORK}/$2.png" -fuzz 10%
}

# edges_only COUNT SHOT: COUNT differing pixels are few enough for the edges of shapes alone,
# which a larger frame draws at its own pixels: under 1 % of the screenshot SHOT's.
edges_only() {
  local width height
  read -r width height <<<"$(identify -format '%w %h' "${WORK}/$2.png")"
  [[ "$1" =~ ^[0-9]+$ ]] && (($1 * 100 < width * height))
}

# drawn_scaled ONE_X SHOT PERCENT: SHOT shows ONE_X scaled, but for the edges of shapes.
drawn_scaled() {
  edges_only "$(scaled_difference "$@")" "$2"
}

# same_shots A B: the two screenshots are identical to the pixel.
same_shots() {
  local diff
  diff=$(shot_difference "$1" "$2")
  [[ -n "${diff}" ]] || fail "screenshots $1 and $2 are of two sizes, or not images"
  [[ "${diff}" == 0 ]] || fail "screenshots $1 and $2 differ in ${diff} pixels"
}

# wait_exit [SECONDS]: waits for the game to end (at most WAIT_LIMIT s by default); its status
# goes to EXIT_STATUS.
wait_exit() {
  local limit=${1:-${WAIT_LIMIT}}
  local deadline=$((SECONDS + limit))
  while kill -0 "${GAME_PID}" 2>/dev/null; do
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
  kill -0 "${GAME_PID}" 2>/dev/null || fail "the game ended: $*"
}

# How long the menu or a fight's wait lasts while the game's wake-ups are counted.
readonly ASLEEP_SECONDS=3

# expect_asleep WHERE: the game's threads do not wake once in ASLEEP_SECONDS.
expect_asleep() {
  local before after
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

turns_shown() {
  grep -c '^3\. Escape$' "${WORK}/stdout" || true
}

# The "Play" button's left strip, where no panel ever is: blue only while the menu shows.
menu_shown() {
  # A window that is being unmapped or closed cannot be read: that is "not shown", quietly.
  shot probe 2>"${WORK}/menu-look" || return 1
  pixel probe 530 300 >"${WORK}/menu-look"
  [[ "$(<"${WORK}/menu-look")" == "${BLUE}" ]]
}

# wait_turn N: waits until the game shows its Nth player turn (status 0) or the menu is back
# (status 1).
turn_reached() {
  [[ "$(turns_shown)" -ge "$1" ]]
}

turn_or_menu() {
  turn_reached "$1" || menu_shown
}

wait_turn() {
  wait_for "turn $1 or the menu" turn_or_menu "$1"
  turn_reached "$1" || return 1
  sleep 0.3 # the prompt is printed just before the game reads: let it reach the read
}

wait_menu() {
  wait_for "menu back in the window" menu_shown
}

# The first enemy's panel has a blue corner at (541, 256): the turn's frame has reached the screen.
combat_screen_shown() {
  shot probe 2>/dev/null && [[ "$(pixel probe 541 256)" == "${BLUE}" ]] && ! menu_shown
}

# The game's output with what chance decides masked: numbers, and which spell an enemy cast
# and whether it worked.
chance_masked() {
  sed -E 's/[0-9]+/N/g; s/ (casts|fails) .*/ acts/' "$@"
}

# expect_book_then_5 FILE LABEL: FILE is the output of a fight where the spell book (1) was asked
# for at the first turn and the fight ended (5) at the second: up to the first enemy's cast
# exactly as always, and all of it in its usual shape.
expect_book_then_5() {
  local expected="${E2E_DIR}/book_then_5.txt"
  cmp -s <(head -n 91 "$1") <(head -n 91 "${expected}") \
    || fail "$2: the first turn and the spell book differ: $(head -n 91 "$1" \
      | diff - <(head -n 91 "${expected}"))"
  cmp -s <(chance_masked "$1") <(chance_masked "${expected}") \
    || fail "$2: the fight's output differs: $(diff <(chance_masked "$1") \
      <(chance_masked "${expected}"))"
}

# expect_ended_at_first_turn LABEL: the output is the first turn's block, then the rest of that
# pass (Arzkalin's turn and his cast), and nothing more: the fight ended at the mage's first turn.
expect_ended_at_first_turn() {
  local rest="${WORK}/rest.txt"
  head -n 46 "${WORK}/stdout" | cmp -s - "${E2E_DIR}/first_turn.txt" \
    || fail "$1: first turn block differs"
  tail -n +47 "${WORK}/stdout" >"${rest}"
  [[ "$(sed -n 1p "${rest}")" == "Arzkalin's turn" ]] || fail "$1: the pass was not completed"
  sed -n 2p "${rest}" | grep -Eqx 'Arzkalin (casts|fails) (Tsunami|Rolling Rock|Lightning)' \
    || fail "$1: Arzkalin's cast line: $(sed -n 2p "${rest}")"
  [[ "$(wc -l <"${rest}")" == 2 ]] || fail "$1: more than the pass: $(cat "${rest}")"
}

e2e_setup "$1"
