#!/usr/bin/env bash
# Screen readers on Wayland: the game as weston's client, on a private desktop bus with its
# accessibility bus, is the application "Combat Quorvel" whose frame holds the menu's push buttons
# placed within the window, in the layout's units at scale 1 and at scale 2 (a Wayland client
# knows no place on the screen); Tab's focus is heard; a reader's press on Play plays, the fight's
# panels are there, and a press on Quit quits; the menu and a fight's wait stay asleep with the
# reader's bridge connected.
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../screen_reader.sh
source "$(dirname "$0")/../screen_reader.sh"
# shellcheck source=../weston.sh
source "$(dirname "$0")/../weston.sh"

# The game on Wayland has no wake-up while nothing happens, as wayland/client_test.sh shows.
# shellcheck disable=SC2034 # read by screen_reader.sh
QUIET_WITHOUT_BUS=1

# layout_place: within the window, in the window's own units, whatever the output's scale.
layout_place() {
  echo 0 0 1200 600
}

# The menu's tree, and a fight from a reader's press, the game asleep meanwhile.
fight_case() {
  wait_for "the bridge's lease let go" lease_let_go
  pointer_away
  expect_asleep "at the menu on weston"
  expect_pressed Play
  wait_turn 1 || fail "the press on Play started no fight"
  expect_asleep "in a fight's wait on weston"
  expect_panels 1
  send 5
  wait_menu
}

quit_case() {
  expect_pressed Quit
  wait_exit
  expect_exit_status 0 "a reader's press on Quit on weston"
  expect_no_stderr "on weston with a screen reader"
  next_case
}

main() {
  need_weston
  need_screen_reader
  on_own_display -screen 0 3840x2160x24
  in_bus_session
  local scale
  for scale in 1 2; do
    start_weston "${scale}"
    open_input
    SEEN_ON_BUS=
    launch_on_wayland "${INPUT}"
    expect_menu_tree "the menu on weston at scale ${scale}"
    if [[ "${scale}" == 1 ]]; then
      focus_case
      fight_case
    fi
    quit_case
    stop_weston
  done
  echo "wayland accessibility: ok"
}

main "$@"
