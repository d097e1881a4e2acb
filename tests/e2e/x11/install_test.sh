#!/usr/bin/env bash
# cmake --install into a fresh prefix gives a game that starts like the built one, with its
# desktop entry, its icons and its accessibility module; the uninstall then removes all that the
# install made, folders included, and leaves what was there before.
source "$(dirname "$0")/../lib.sh" "$1"

# tree DIR: every file and folder under DIR, one a line, sorted.
tree() {
  (cd "$1" && find . | LC_ALL=C sort)
}

# uninstall: the uninstall of the last install, whose output is kept.
uninstall() {
  cmake -P "$(dirname "${BUILT_GAME}")/uninstall.cmake" >"${WORK}/uninstall.log" 2>&1 \
    || fail "the uninstall failed" "${WORK}/uninstall.log"
}

# A home prefix that has folders already, one empty and one with a file of another program,
# installed into twice (an update): the uninstall leaves it as it was, but for a file that another
# program put in a folder that the install made, which stays with its folders.
uninstall_keeps_what_was_there() {
  local home="${SCRATCH}/home/.local" before
  mkdir -p "${home}/share/applications" "${home}/share/icons/hicolor" "${home}/lib"
  touch "${home}/share/icons/hicolor/index.theme" "${home}/lib/other.so"
  before=$(tree "${home}")
  local round
  for round in 1 2; do
    cmake --install "$(dirname "${BUILT_GAME}")" --prefix "${home}" >"${WORK}/install.log" 2>&1 \
      || fail "cmake --install, round ${round}" "${WORK}/install.log"
  done
  local other=share/icons/hicolor/48x48/apps/other-game.png
  touch "${home}/${other}"
  uninstall
  local expected
  expected=$(printf '%s\n' "${before}" ./share/icons/hicolor/48x48{,/apps} "./${other}" \
    | LC_ALL=C sort)
  [[ "$(tree "${home}")" == "${expected}" ]] \
    || fail "the uninstall did not leave the prefix as it was:
$(diff <(echo "${expected}") <(tree "${home}"))"
}

main() {
  local prefix="${SCRATCH}/prefix" entry icon line
  readonly BUILT_GAME=${GAME}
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
  # The module is in lib/ (lib64/ where the system's 64-bit libraries are there): only a build
  # configured for /usr, as the package's, puts it in lib/<architecture>/.
  local module=combat-quorvel/combat_quorvel_accessibility.so
  [[ -f "${prefix}/lib/${module}" || -f "${prefix}/lib64/${module}" ]] \
    || fail "the accessibility module is not in lib/combat-quorvel/"

  # The prefix was made by the install: nothing of it is left.
  uninstall
  [[ ! -e "${prefix}" ]] || fail "the uninstall left $(tree "${prefix}" | tr '\n' ' ')"
  uninstall_keeps_what_was_there
  echo "install: ok"
}

main "$@"
