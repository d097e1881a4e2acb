# shellcheck shell=bash
# The player's hands: the pointer's clicks on the game's window, its menu's buttons, and keys.
# Sourced by lib.sh, after game.sh.

# The centres of the menu's buttons in the game's 1200 x 600 window.
readonly PLAY_BUTTON=(600 300) OPTIONS_BUTTON=(600 360) QUIT_BUTTON=(600 420)

# hold_button [BUTTON]: a press of that (physical) button, the primary by default, where the
# pointer is, held across a few frames, as raylib only sees a button that stays down for a frame.
hold_button() {
  local button=${1:-1}
  xdotool mousedown "${button}"
  sleep 0.1
  xdotool mouseup "${button}"
  sleep 0.2
}

# pointer_in WINDOW X Y [XDOTOOL_COMMAND...]: the pointer at that point of that window, then
# those xdotool commands. A window that has gone fails the test, saying whether the game and its
# display server had gone before it.
pointer_in() {
  xdotool mousemove --window "$@" 2>"${WORK}/pointer" && return
  [[ -z "${GAME_PID}" ]] || expect_running "when the pointer went to window $1"
  server_gone_note
  fail "the pointer could not go to window $1: $(head -n 1 "${WORK}/pointer")${SERVER_NOTE}"
}

# press_at BUTTON X Y: hold_button of that button at that point of the window.
press_at() {
  pointer_in "${WIN}" "$2" "$3"
  sleep 0.05
  hold_button "$1"
}

# click X Y [quick]: a click at that point of the window. By default a held press (press_at);
# "quick": pressed and released at once, within a frame.
click() {
  if [[ "${3:-}" == quick ]]; then
    pointer_in "${WIN}" "$1" "$2" click 1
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
  pointer_in "${WIN}" 10 10
  xdotool keydown "$1"
  sleep 0.1
  xdotool keyup "$1"
  sleep 0.2
}
