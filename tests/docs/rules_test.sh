#!/usr/bin/env bash
# The rules of a fight are written once, in data/rules.txt: the README's "How to play", on its
# first screen, shows its short rules as --help prints them (the end-to-end tests compare --help
# whole) and says its finer points, and the built manual page, as groff reads it, says both
# without a warning.
# Usage: rules_test.sh MANUAL_PAGE
set -euo pipefail
source "$(dirname "$0")/../lib.sh"

readonly RULES="${ROOT}/data/rules.txt"
# A player finds "How to play" on the README's first screen.
readonly FIRST_SCREEN=40

# short_rules, finer_points: the two parts of the rules, on either side of the line "--".
short_rules() {
  sed '/^--$/,$d' "${RULES}"
}
finer_points() {
  sed '1,/^--$/d' "${RULES}"
}

# how_to_play: the README's section "How to play", its subsections included.
how_to_play() {
  awk '/^## How to play$/ { on = 1; next } on && /^## / { exit } on' "${ROOT}/README.md"
}

# first_text_block: the first ```text block of standard input.
first_text_block() {
  awk '/^```text$/ { on = 1; next } on && /^```$/ { exit } on'
}

# flat: standard input as prose, whatever its layout: Markdown's code and bold marks dropped and
# every run of white space one space.
flat() {
  sed 's/`//g; s/\*\*//g' | tr -s '[:space:]' ' ' | sed 's/^ //; s/ $//'
}

# expect_said TEXT PART WHERE: TEXT says the part of the rules that PART prints, in any layout.
expect_said() {
  local said part
  said=$(flat <<<"$1")
  part=$("$2" | flat)
  [[ "${said}" == *"${part}"* ]] || fail "$3 does not say the rules' ${2//_/ }: ${part}"
}

expect_readme() {
  local section
  section=$(how_to_play)
  [[ -n "${section}" ]] || fail "README.md has no section \"## How to play\""
  head -n "${FIRST_SCREEN}" "${ROOT}/README.md" | grep -qx '## How to play' \
    || fail "the README's How to play is not within its first ${FIRST_SCREEN} lines"
  diff <(short_rules) <(first_text_block <<<"${section}") \
    || fail "the first text block of the README's How to play is not data/rules.txt's short rules"
  expect_said "${section}" finer_points "the README's How to play"
}

expect_manual_page() {
  local page=$1 rendered warnings
  command -v groff >/dev/null || skip "no groff here to read the manual page"
  warnings=$(groff -man -ww -z "${page}" 2>&1)
  [[ -z "${warnings}" ]] || fail "groff warns on the manual page: ${warnings}"
  # One line per paragraph, so that no word is hyphenated.
  rendered=$(groff -man -Tascii -rLL=10000n -P-cbou "${page}")
  expect_said "${rendered}" short_rules "the manual page"
  expect_said "${rendered}" finer_points "the manual page"
}

main() {
  [[ $# == 1 ]] || usage_error "the built manual page"
  [[ -f "$1" ]] || fail "no manual page at $1"
  expect_readme
  expect_manual_page "$1"
}

main "$@"
