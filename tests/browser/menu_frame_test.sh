#!/usr/bin/env bash
# The page's menu is the desktop's: the canvas at the desktop window's size equals the window's
# frame within the desktop screen tests' tolerance (colours within 10 % alike, differences on
# shapes' edges alone).
# Usage: menu_frame_test.sh GAME SITE
source "$(dirname "$0")/../e2e/lib.sh" "$1"

main() {
  local site=$2 width height differing
  start_game
  shot desktop
  read -r width height <<<"$(identify -format '%w %h' "${WORK}/desktop.png")"
  node "$(dirname "$0")/shoot_menu.js" "${site}" "${width}" "${height}" "${WORK}/page.png" \
    || fail "the page's menu could not be shot"
  differing=$(differing_pixels "${WORK}/desktop.png" "${WORK}/page.png" -fuzz 10%)
  [[ -n "${differing}" ]] || fail "the page's canvas is not ${width} x ${height}"
  edges_only "${differing}" page \
    || fail "the page's menu differs from the desktop's in ${differing} pixels"
  quit_game
  echo "menu frame: ${differing} pixels on edges, of ${width} x ${height}"
}

main "$@"
