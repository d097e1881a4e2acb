#!/usr/bin/env bash
# The README and docs/ point at what is there: every relative link and picture leads to a file of
# the checkout, docs/code.md's map of src/ names each file of src/ and nothing that is gone, and
# docs/testing.md's map of tests/ names each folder of tests and nothing that is gone, so that a
# file moved, added or removed shows up here until the map follows.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"

readonly CODE_MAP="${ROOT}/docs/code.md"
readonly TESTS_MAP="${ROOT}/docs/testing.md"

# relative_links FILE: the targets of FILE's Markdown links and pictures that lead into the
# checkout, each without its #anchor.
relative_links() {
  grep -oE '\]\([^)]+\)' "$1" | sed 's/^](//; s/)$//; s/#.*//' \
    | grep -vE '^(https?:|mailto:|$)' || true
}

expect_links() {
  local document target
  for document in "${ROOT}/README.md" "${ROOT}"/docs/*.md; do
    while read -r target; do
      [[ -e "$(dirname "${document}")/${target}" ]] \
        || fail "${document#"${ROOT}"/} links to ${target}, which is not there"
    done < <(relative_links "${document}")
  done
}

# mapped_names: the names under src/ that the code map gives in backquotes: a file, a module
# (its .cpp and .h) or a folder.
mapped_names() {
  grep -oE "\`src/[^\`]*\`" "${CODE_MAP}" | tr -d '`' | sort -u
}

# is_mapped FILE: the map names FILE (a path from the checkout's root), or the module it is of.
is_mapped() {
  local file=$1
  grep -qxF -e "${file}" -e "${file%.*}" < <(mapped_names)
}

expect_code_map() {
  local name file
  while read -r name; do
    [[ -e "${ROOT}/${name}" || -e "${ROOT}/${name}.cpp" || -e "${ROOT}/${name}.h" ]] \
      || fail "docs/code.md names ${name}, which is not there"
  done < <(mapped_names)
  while read -r file; do
    is_mapped "${file}" || fail "docs/code.md does not say what ${file} holds"
  done < <(cd "${ROOT}" && find src -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
}

# expect_tests_map: each folder of tests/ (and of its end-to-end tests) is in the tests' map,
# and each path under tests/ that the map gives is there. The fuzzer's corpus is its data.
expect_tests_map() {
  local folder name
  while read -r folder; do
    grep -qF "\`${folder}/\`" "${TESTS_MAP}" \
      || fail "docs/testing.md does not say what ${folder} holds"
  done < <(cd "${ROOT}" && find tests -mindepth 1 -maxdepth 2 -type d \
    ! -path tests/fuzz/corpus ! -name __pycache__ | sort)
  while read -r name; do
    [[ -e "${ROOT}/${name}" ]] || fail "docs/testing.md names ${name}, which is not there"
  done < <(grep -oE "\`tests/[^\`]*\`" "${TESTS_MAP}" | tr -d '`' | sort -u)
}

# included_by FILE: the files of src/ that FILE includes, as the includes name them.
included_by() {
  sed -n 's/^#include "\(.*\)"$/\1/p' "$1"
}

# reaches_systems FILE INCLUDED: FILE, of window/ itself, may include INCLUDED of a system's
# folder: the choice of window system any, the one sleep the accessibility bus's share, and the
# keys told to readers X11's names of keys and the bus.
reaches_systems() {
  local file=${1#src/platform/window/}
  [[ "${file}" == window_system.cpp ]] \
    || [[ "${file}" == event_source.cpp && "$2" == platform/window/accessibility/* ]] \
    || [[ "${file}" == reader_keys.cpp ]]
}

# outside_the_game INCLUDED: an include that names no module of the game's.
outside_the_game() {
  [[ "$1" == platform/* || "$1" == raylib.h || "$1" == rlgl.h || "$1" == rules_text.h ]]
}

# expect_includes_point_one_way: what the map says of src/platform/'s includes holds: no game
# module included there; a window system's folder includes no other system's; in window/ itself,
# only the choice of window system reaches into a system's folder (and the one sleep into the
# accessibility bus's).
expect_includes_point_one_way() {
  local file included room
  while read -r file; do
    room=${file#src/platform/window/}
    room=${room%%/*}
    while read -r included; do
      outside_the_game "${included}" || fail "${file} includes the game's ${included}"
      [[ "${file}" == src/platform/window/* && "${included}" == platform/window/*/* ]] || continue
      [[ "${included}" == "platform/window/${room}/"* ]] && continue
      reaches_systems "${file}" "${included}" \
        || fail "${file} includes ${included}, of another window system"
    done < <(included_by "${ROOT}/${file}")
  done < <(cd "${ROOT}" && find src/platform -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
}

main() {
  expect_links
  expect_code_map
  expect_tests_map
  expect_includes_point_one_way
}

main "$@"
