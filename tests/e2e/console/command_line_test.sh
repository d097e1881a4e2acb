#!/usr/bin/env bash
# The real game's answers to its command line: --help and --version (-h, -V) on standard output
# without opening a window, an argument it does not take on standard error, before the usage
# line, with status 2, and "--" alone starting the game. No display is given, so a window would
# fail.
source "$(dirname "$0")/../lib.sh" "$1"

readonly USAGE='Usage: combat_quorvel [-h | --help | -V | --version]'

# run ARGUMENT...: the game's status, standard output and standard error, without a display.
run() {
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY "${GAME}" "$@" </dev/null >"${WORK}/out" 2>"${WORK}/err" \
    || STATUS=$?
}

# expect_error LABEL SAID: status 2, SAID and the usage line on standard error, nothing on
# standard output.
expect_error() {
  [[ "${STATUS}" == 2 ]] || fail "$1: status ${STATUS}"
  printf '%s\n%s\n' "combat_quorvel: $2" "${USAGE}" | cmp -s - "${WORK}/err" \
    || fail "$1: standard error: $(cat "${WORK}/err")"
  [[ ! -s "${WORK}/out" ]] || fail "$1 wrote to standard output"
}

main() {
  local version option
  version=$(sed -n 's/^project(combat_quorvel VERSION \([0-9.]*\).*/\1/p' "${ROOT}/CMakeLists.txt")

  local -a arguments
  for option in --help -h "--help --"; do
    read -r -a arguments <<<"${option}"
    run "${arguments[@]}"
    [[ "${STATUS}" == 0 ]] || fail "${option}: status ${STATUS}"
    cmp -s "${WORK}/out" "${E2E_DIR}/help.txt" \
      || fail "${option}: $(diff "${WORK}/out" "${E2E_DIR}/help.txt")"
    [[ ! -s "${WORK}/err" ]] || fail "${option} wrote to standard error: $(cat "${WORK}/err")"
  done

  for option in --version -V; do
    run "${option}"
    [[ "${STATUS}" == 0 ]] || fail "${option}: status ${STATUS}"
    [[ "$(cat "${WORK}/out")" == "Combat Quorvel ${version}" ]] \
      || fail "${option}: $(cat "${WORK}/out")"
    [[ "$(wc -l <"${WORK}/out")" == 1 ]] || fail "${option}: not one line"
    [[ ! -s "${WORK}/err" ]] || fail "${option} wrote to standard error: $(cat "${WORK}/err")"
  done

  # The refusals' cases are unit tests (tests/unit/command_line_test.cpp): here, the game's status
  # and streams for one.
  run --bogus
  expect_error "--bogus" "unknown option '--bogus'"

  # "--" alone takes nothing away: the game starts, and finds no display for its window.
  run --
  [[ "${STATUS}" == 1 ]] || fail "--: status ${STATUS}"
  grep -q '^combat_quorvel: cannot open the game window: ' "${WORK}/err" \
    || fail "--: standard error: $(cat "${WORK}/err")"
  echo "command line: ok"
}

main "$@"
