#!/usr/bin/env bash
# sway killed under the game, at the menu and while a fight waits at the terminal: the game ends
# at once with one line and status 1, the fight's output as far as it went.
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../sway.sh
source "$(dirname "$0")/../sway.sh"
# shellcheck source=../server_gone.sh
source "$(dirname "$0")/../server_gone.sh"

at_menu() {
  start_sway menu
  start_on_sway
  kill_compositor "${SWAY_PID}" wayland-1 "sway killed at the menu"
  next_case
}

during_fight() {
  start_sway fight
  open_input
  start_on_sway "${INPUT}"
  click_game 1 "${PLAY_BUTTON[@]}"
  wait_turn 1 || fail "a click on Play on sway started no fight"
  kill_compositor "${SWAY_PID}" wayland-1 "sway killed during a fight" "${E2E_DIR}/first_turn.txt"
  next_case
}

main() {
  on_own_display -screen 0 2400x1400x24
  need_sway
  at_menu
  during_fight
  echo "sway gone: ok"
}

main "$@"
