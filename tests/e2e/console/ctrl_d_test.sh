#!/usr/bin/env bash
# At a terminal, Ctrl-D at a prompt ends that fight only, alone or after a word with no line
# break: the next fight waits for the player again, reads his "1" and shows the spell book.
source "$(dirname "$0")/../lib.sh" "$1"

BOOKS=0 # spell books the game has shown

# wait_output PATTERN COUNT: the game has printed COUNT lines matching PATTERN.
printed() {
  [[ "$(grep -c -x -- "$1" "${WORK}/stdout" || true)" -ge "$2" ]]
}

wait_output() {
  wait_for "'$1' printed $2 times" printed "$1" "$2"
}

# fight_ended_by TYPED: the first fight's answer, then a second fight that must read the terminal.
fight_ended_by() {
  local typed=$1 turns
  turns=$(turns_shown)
  BOOKS=$((BOOKS + 1))
  click_play
  wait_output '3\. Escape' "$((turns + 1))"
  printf '%b' "${typed}" >&7
  wait_menu

  click_play # again: this fight must read the terminal
  wait_output '3\. Escape' "$((turns + 2))"
  send 1 # the spell book
  wait_output 'Tailwind CSS' "${BOOKS}"
  send 5
  wait_menu
}

main() {
  [[ -x "${RUN_IN_PTY:-}" ]] || fail "RUN_IN_PTY names no program"
  wrap_game pty "\"${RUN_IN_PTY}\" \"${GAME}\""
  open_input
  start_game "${INPUT}"
  fight_ended_by '\004'     # Ctrl-D: the end of input for this fight
  fight_ended_by 'fire\004' # a word, then Ctrl-D: the word ends the fight
  quit_game
  echo "ctrl-d: ok"
}

main "$@"
