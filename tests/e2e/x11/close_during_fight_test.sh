#!/usr/bin/env bash
# A close request made while a fight waits at the terminal is kept: the fight goes on, its pass
# is completed, and then the game ends with status 0 instead of going back to the menu. The
# request comes as a window manager sends it (WM_DELETE_WINDOW), or as Escape in the window.
source "$(dirname "$0")/../lib.sh" "$1"

main() {
  [[ -x "${SEND_CLOSE_REQUEST:-}" ]] || fail "SEND_CLOSE_REQUEST names no program"
  local way
  for way in close-button escape; do
    open_input
    start_game "${INPUT}"
    click_play
    wait_turn 1 || fail "${way}: the fight ended before its first turn"
    case "${way}" in
      close-button) "${SEND_CLOSE_REQUEST}" "${WIN}" ;;
      escape) press_key Escape ;;
    esac
    send 5 # no action: the fight ends after Arzkalin's turn of this pass
    wait_exit 5
    expect_exit_status 0 "${way}"
    expect_ended_at_first_turn "${way}"
    next_case
  done
  echo "close during a fight: ok"
}

main "$@"
