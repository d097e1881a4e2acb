#!/usr/bin/env bash
# The desktop can tie the window to its launcher: the window carries the game's icon and the class
# that the desktop entry names, and the entry itself is valid.
source "$(dirname "$0")/../lib.sh" "$1"

main() {
  local entry="${ROOT}/data/combat-quorvel.desktop" wm_class size
  desktop-file-validate "${entry}" >"${WORK}/validate.txt" 2>&1 \
    || fail "desktop entry: $(cat "${WORK}/validate.txt")"
  [[ ! -s "${WORK}/validate.txt" ]] || fail "desktop entry: $(cat "${WORK}/validate.txt")"
  wm_class=$(sed -n 's/^StartupWMClass=//p' "${entry}")
  [[ -n "${wm_class}" ]] || fail "the desktop entry names no StartupWMClass"

  start_game
  xprop -id "${WIN}" WM_CLASS >"${WORK}/class.txt"
  [[ "$(cat "${WORK}/class.txt")" == "WM_CLASS(STRING) = \"${wm_class}\", \"${wm_class}\"" ]] \
    || fail "window class: $(cat "${WORK}/class.txt"), desktop entry: ${wm_class}"
  xprop -id "${WIN}" _NET_WM_ICON >"${WORK}/icon.txt"
  for size in 32 64 128; do
    grep -q "Icon (${size} x ${size}):" "${WORK}/icon.txt" \
      || fail "no ${size} x ${size} icon: $(head -c 200 "${WORK}/icon.txt")"
  done

  quit_game
  echo "desktop identity: ok"
}

main "$@"
