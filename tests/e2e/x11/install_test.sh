#!/usr/bin/env bash
# cmake --install into a fresh prefix gives a game that starts like the built one, with its
# desktop entry, its icons and its accessibility module.
source "$(dirname "$0")/../lib.sh" "$1"

main() {
  local prefix="${SCRATCH}/prefix" entry icon line
  cmake --install "$(dirname "${GAME}")" --prefix "${prefix}" >"${WORK}/install.log" 2>&1 \
    || fail "cmake --install: $(cat "${WORK}/install.log")"
  GAME="${prefix}/bin/combat_quorvel"
  [[ -x "${GAME}" ]] || fail "no executable at bin/combat_quorvel"

  entry="${prefix}/share/applications/combat-quorvel.desktop"
  [[ -f "${entry}" ]] || fail "no desktop entry"
  for line in '[Desktop Entry]' 'Type=Application' 'Name=Combat Quorvel' 'Exec=combat_quorvel' \
    'Icon=combat-quorvel' 'Terminal=true' 'Categories=Game;RolePlaying;StrategyGame;'; do
    grep -qxF "${line}" "${entry}" || fail "desktop entry lacks: ${line}"
  done
  icon="${prefix}/share/icons/hicolor/256x256/apps/combat-quorvel.png"
  identify -format '%m %wx%h' "${icon}" 2>/dev/null | grep -qx 'PNG 256x256' \
    || fail "no 256x256 PNG icon"
  [[ -f "${prefix}/share/icons/hicolor/scalable/apps/combat-quorvel.svg" ]] \
    || fail "no scalable icon"
  zcat "${prefix}/share/man/man6/combat_quorvel.6.gz" 2>/dev/null \
    | grep -q '^\.TH COMBAT_QUORVEL 6 ' || fail "no manual page in section 6"
  compgen -G "${prefix}/share/metainfo/*.metainfo.xml" >/dev/null \
    || fail "no software centre metadata"

  # Started from elsewhere, as a desktop would: nothing may depend on the build folder.
  cd "${WORK}"
  start_game
  # The game's accessibility module is the installed one, found from the game's own folder.
  grep -F "${prefix}/" "/proc/${GAME_PID}/maps" \
    | grep -qF /combat-quorvel/combat_quorvel_accessibility.so \
    || fail "the installed game did not load its installed accessibility module"
  shot installed
  expect_pixel installed 527 264 "${BLUE}" # the Play button
  quit_game
  echo "install: ok"
}

main "$@"
