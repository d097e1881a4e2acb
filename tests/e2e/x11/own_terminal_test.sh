#!/usr/bin/env bash
# Under openbox, on a 1920 x 1080 screen, a terminal in the middle of the screen, where the game's
# window fits beside it on no side: the terminal opened for the game alone (as a desktop entry
# opens one, `xterm -e combat_quorvel`) is moved to make room, the two side by side; the player's
# own terminal, where the shell ran `exec combat_quorvel` and so made the game the terminal's
# child too, stays where the player put it, through the whole fight.
source "$(dirname "$0")/../lib.sh" "$1"

# Where openbox puts an 80 x 24 xterm given this place: no side of it has room for the game.
readonly MIDDLE=+717+369

# terminal_at RECT: the terminal with its frame is there ("LEFT TOP RIGHT BOTTOM").
terminal_at() {
  [[ "$(framed_rect "${TERMINAL}")" == "$1" ]]
}

# opened_for_the_game: the desktop entry's command, the terminal's own.
opened_for_the_game() {
  PATH="${BIN}:${PATH}" xterm -geometry "80x24${MIDDLE}" -e combat_quorvel \
    >"${WORK}/xterm.log" 2>&1 &
  wait_for "the terminal opened for the game" xterm_found
  wait_for "the game's window" game_window_found
  wait_for "the terminal moved, the two side by side" side_by_side
  wait_for "the menu" menu_shown
  press_key Escape
  wait_for "the game's end after Escape" game_ended
  wait_for "the terminal gone with the game" terminal_gone
  GAME_PID=
  next_case
}

# players_own: a shell in the terminal, which the game replaces.
players_own() {
  shell_in_terminal "80x24${MIDDLE}" "the player's own"
  local before
  before=$(framed_rect "${TERMINAL}")
  xdotool type "exec combat_quorvel"
  xdotool key Return
  wait_for "the game's window" game_window_found
  wait_for "the menu" menu_shown
  click_play
  # Any move of the terminal was asked for before this activation.
  wait_for "the terminal active after Play" active "${TERMINAL}"
  terminal_at "${before}" || fail "the player's terminal moved from ${before} to" \
    "$(framed_rect "${TERMINAL}")"
  xdotool type 5
  xdotool key Return
  wait_for "the game's window active after the fight" active "${WIN}"
  terminal_at "${before}" || fail "the player's terminal moved during the fight"
  press_key Escape
  wait_for "the game's end after Escape" game_ended
  GAME_PID=
  stop_process "${XTERM}"
  wait_for "the terminal gone" terminal_gone
  next_case
}

main() {
  on_own_display -screen 0 1920x1080x24
  skip_without xterm openbox
  game_on_path
  start_window_manager openbox
  opened_for_the_game
  players_own
  echo "own terminal: ok"
}

main "$@"
