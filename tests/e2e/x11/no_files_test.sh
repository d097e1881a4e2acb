#!/usr/bin/env bash
# The game writes no files: F12 (raylib's screenshot key) and Ctrl+F12 (its recording key), at
# the menu and while a fight waits, leave the folder the game runs in empty. The fight's case
# holds the game stopped while the key goes down and the turn's answer comes in, so that the
# next turn's frame is the first to see the key, as a busy machine would have it.
source "$(dirname "$0")/../lib.sh" "$1"

readonly FOLDER="${SCRATCH}/folder"

# expect_folder_empty WHEN
expect_folder_empty() {
  [[ -z "$(ls -A "${FOLDER}")" ]] || fail "$1: the game wrote $(ls -A "${FOLDER}")"
}

main() {
  mkdir "${FOLDER}"
  cd "${FOLDER}"
  open_input
  start_game "${INPUT}"
  local key turn
  for key in F12 ctrl+F12; do
    press_key "${key}"
  done
  click_options # a frame of the menu drawn after the keys
  expect_folder_empty "keys at the menu"

  click_play
  for key in F12 ctrl+F12; do
    turn=$(($(turns_shown) + 1))
    wait_turn "$((turn - 1))" || fail "the fight ended early"
    xdotool mousemove --window "${WIN}" 10 10
    kill -STOP "${GAME_PID}"
    xdotool keydown "${key}"
    send 1 # the spell book: the next turn's frame follows
    kill -CONT "${GAME_PID}"
    wait_turn "${turn}" || fail "the fight ended before turn ${turn}"
    xdotool keyup "${key}"
  done
  send 5
  wait_menu
  quit_game
  expect_folder_empty "keys during a fight"
  echo "no files: ok"
}

main "$@"
