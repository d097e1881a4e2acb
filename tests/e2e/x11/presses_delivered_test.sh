#!/usr/bin/env bash
# A press counts only where the window system delivers it to the game's window, as for any X
# client: not while another client holds the pointer grabbed, not for the button a left-handed
# mapping makes the secondary one (and the other button is then the primary), and not for a
# press the window manager takes for its own binding (fluxbox: Alt and a drag moves the window).
# Each press that must not count is followed by Tab: once the focus ring it draws is on screen,
# the game has seen the press, and no fight has started.
source "$(dirname "$0")/../lib.sh" "$1"

# expect_no_fight_after LABEL BUTTON: Tab moves the focus (to that menu button); when it shows,
# the press before it has been seen and started nothing.
expect_no_fight_after() {
  press_key Tab
  wait_for "the focus ring after $1" focus_on "$2"
  [[ "$(turns_shown)" == 0 ]] || fail "$1 started a fight"
}

grabbed() {
  grep -qx grabbed "${WORK}/grab"
}

moved_from() {
  [[ "$(absolute X)" != "$1" || "$(absolute Y)" != "$2" ]]
}

grab_case() {
  open_input
  start_game "${INPUT}"
  mkfifo "${WORK}/grab-input"
  exec 8<>"${WORK}/grab-input"
  "${GRAB_POINTER}" <"${WORK}/grab-input" >"${WORK}/grab" 8>&- &
  local grabber=$!
  keep_pid "${grabber}"
  at_exit stop_process "${grabber}"
  wait_for "the pointer grabbed by another client" grabbed
  click_play
  exec 8>&- # the grab ends with the grabber
  wait "${grabber}"
  expect_no_fight_after "a click on Play while another client held the pointer" 0
  quit_game "after the grab"
}

left_handed_case() {
  next_case
  xmodmap -e "pointer = 3 2 1" 2>/dev/null
  at_exit xmodmap -e "pointer = 1 2 3"
  open_input
  start_game "${INPUT}"
  press_at 1 "${PLAY_BUTTON[@]}"
  expect_no_fight_after "the secondary button on Play, left-handed" 0
  press_at 3 "${PLAY_BUTTON[@]}"
  wait_turn 1 || fail "the primary button on Play, left-handed, started no fight"
  send 5
  wait_menu
  xmodmap -e "pointer = 1 2 3" 2>/dev/null
  quit_game "left-handed"
}

# alt_drag X Y TO_X TO_Y: fluxbox's own binding, Alt and the primary button on a window, pressed
# at that point of the game's window and released at that point of the screen.
alt_drag() {
  xdotool mousemove --window "${WIN}" "$1" "$2" keydown alt mousedown 1
  sleep 0.1
  xdotool mousemove "$3" "$4"
  sleep 0.1
  xdotool mouseup 1 keyup alt
}

# dragged_from_corner X Y: an Alt-drag from the window's empty corner, to where that corner was
# (at X Y) plus (40, 30), has moved the window from there. A drag fluxbox does not take may be
# tried again: its press lands where the menu has no button, and a drag made once the window
# has moved leaves it where it is.
dragged_from_corner() {
  alt_drag 10 10 $(($1 + 50)) $(($2 + 40))
  moved_from "$1" "$2"
}

window_manager_case() {
  next_case
  start_window_manager fluxbox
  open_input
  start_game "${INPUT}"
  wait_for "the window in a frame" framed
  local x y
  x=$(absolute X)
  y=$(absolute Y)
  wait_for "the window moved by an Alt-drag from its corner" dragged_from_corner "${x}" "${y}"
  # The drag that matters, with fluxbox's binding known to be in place: from Play, and back.
  x=$(absolute X)
  y=$(absolute Y)
  alt_drag "${PLAY_BUTTON[@]}" $((x + PLAY_BUTTON[0] - 40)) $((y + PLAY_BUTTON[1] - 30))
  wait_for "the window moved by an Alt-drag from Play" moved_from "${x}" "${y}"
  expect_no_fight_after "Alt and a drag from Play under fluxbox" 0
  quit_game "under fluxbox"
}

main() {
  skip_without xmodmap fluxbox
  grab_case
  left_handed_case
  window_manager_case
  echo "presses delivered: ok"
}

main "$@"
