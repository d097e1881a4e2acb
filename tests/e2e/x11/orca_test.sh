#!/usr/bin/env bash
# The real screen reader: Orca 43 on a private desktop bus with its accessibility bus, under
# openbox, speaking to speech-dispatcher's dummy output, heard through its debug log. zenity, a
# GTK dialog under the same set-up, is spoken (the set-up can speak). The game's window is spoken
# as it opens; Tab round the menu says each button; Orca's commands work in the window (where am
# I, learn mode in and out, flat review), and the keys Orca takes there never reach the game; a
# fight's first screen tells each enemy's figures, and each turn what changed, heard while another
# window is in front, as the terminal is during a fight; the window is spoken as it is returned
# to, during the fight and after it. With Orca running, the game sleeps at the menu and in a
# turn's wait.
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../screen_reader.sh
source "$(dirname "$0")/../screen_reader.sh"
# shellcheck source=../orca.sh
source "$(dirname "$0")/../orca.sh"

# The window opens; Tab goes round the menu.
menu_case() {
  launch_game "${INPUT}"
  expect_said "the window opening" "Combat Quorvel frame."
  wait_for "the game on the accessibility bus" read_tree
  local key
  for key in Tab Tab Tab Tab; do
    press_key "${key}"
  done
  expect_said "Tab round the menu" "Play push button." "Options push button." \
    "Quit push button." "Play push button."
}

# The program whose window go_elsewhere put in front of the game's, and that window.
ELSEWHERE=
ELSEWHERE_WIN=

# What Orca says as it enters learn mode.
LEARN_MODE="Entering learn mode.  Press any key to hear its function.  To view the screen"
LEARN_MODE+=" reader’s documentation, press F1. To get a list of the screen reader’s default"
LEARN_MODE+=" shortcuts, press F2. To get a list of the screen reader’s shortcuts for the"
LEARN_MODE+=" current application, press F3. To exit learn mode, press the escape key."
readonly LEARN_MODE

# focus_on NAME: the reader finds that button focused, and no other.
focus_on() {
  read_tree && [[ "$(grep -c ' focused$' "${WORK}/tree")" == 1 ]] \
    && grep -q "^    push button \"$1\" .* focused$" "${WORK}/tree"
}

# Orca's commands, each a key it takes: the game sees none of them (Tab and Escape in learn mode
# would move the focus ring and close the window).
commands_case() {
  press_key KP_Enter
  expect_said "where am I" "Play push button."
  press_key Insert+h
  expect_said "learn mode entered" "Screen reader version 43.1." "${LEARN_MODE}"
  press_key Tab
  expect_said "Tab in learn mode" "tab "
  press_key Escape
  expect_said "learn mode left" "escape " "Exiting learn mode."
  # KP_8 and KP_9 with Num Lock off, as Orca's keypad layout wants them.
  press_key KP_Up
  expect_said "flat review's current line" "Play"
  press_key KP_Prior
  expect_said "flat review's next line" "Options"
  wait_for "the focus on Play after Orca's commands" focus_on Play
  expect_running "after Escape in learn mode"
}

# A fight: its first screen, a turn's changes; the game asleep in the wait between.
fight_case() {
  wait_for "the bridge's lease let go" lease_let_go
  expect_asleep "at the menu, with Orca running"
  press_key Return
  wait_turn 1 || fail "the fight ended before its first turn"
  expect_said "the fight's first screen" "Emplialin panel." "$(news_printed 1)"
  expect_asleep "in a turn's wait, with Orca running"
  # The turn is played with another window in front, as the terminal is: the news is heard.
  go_elsewhere
  send "2 0 1 0" # Fire Ball
  wait_turn 2 || fail "the fight ended after the casting"
  expect_said "a turn's changes, another window in front" "$(news_printed 2)"
  come_back "during the fight" "Emplialin panel."
  send 5
  wait_menu
  expect_said "the menu back" "Play push button."
  go_elsewhere
  come_back "after the fight" "Play push button."
}

# go_elsewhere: another window takes the focus, as the player gives it: openbox may keep the
# focus from a new window while the game's was just typed in.
go_elsewhere() {
  zenity --info --text "Elsewhere" &
  ELSEWHERE=$!
  at_exit stop_process "${ELSEWHERE}"
  wait_for "the other window" window_shown "${ELSEWHERE}" ELSEWHERE_WIN
  xdotool windowactivate "${ELSEWHERE_WIN}"
  # What Orca says of a GTK dialog is none of the game's: only that it reached the dialog's button.
  wait_for "Orca in the other window" heard_until "OK push button."
}

# window_shown PID NAME: that program shows a window, whose id the variable NAME is given.
window_shown() {
  local -n shown=$2
  shown=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1)
  [[ -n "${shown}" ]]
}

# come_back WHEN FOCUSED: that window goes and the player comes back to the game's window, its
# focus on the control FOCUSED says.
come_back() {
  kill "${ELSEWHERE}"
  wait "${ELSEWHERE}" || true
  xdotool windowactivate "${WIN}"
  expect_said "the window returned to $1" "Combat Quorvel frame." "$2"
}

# zenity's question: the set-up speaks a toolkit's dialog, and hears its keys.
control_case() {
  zenity --question --text "Fight?" &
  local control=$! control_win
  at_exit stop_process "${control}"
  # Activated as the player would: whether the window manager gives a new window the focus is its
  # own choice, and a dialog without it is not presented.
  wait_for "zenity's dialog" window_shown "${control}" control_win
  xdotool windowactivate "${control_win}"
  # Orca says "Question dialog." or, the focus heard first, "Question dialog" as its context.
  wait_for "Orca in zenity's dialog" heard_until "Yes push button."
  local keys
  keys=$(key_events)
  xdotool key Tab
  expect_said "Tab in zenity's dialog" "Fight? label."
  [[ "$(key_events)" -gt "${keys}" ]] || fail "Orca heard no key from zenity"
  kill "${control}"
  wait "${control}" || true
}

main() {
  need_screen_reader
  need_orca
  on_own_display
  in_bus_session
  start_window_manager openbox
  start_orca
  control_case
  # The game sleeps without a bus (the accessibility test's finding): with one, it must too.
  QUIET_WITHOUT_BUS=1
  open_input
  menu_case
  commands_case
  fight_case
  quit_game "Quit with Orca running"
  expect_no_stderr "with Orca running"
  echo "orca: ok"
}

main "$@"
