#!/usr/bin/env bash
# The docs' figures of what the README's commands install are those last measured in fresh roots
# (docs/figures.txt, which scripts/test-on --figures writes): each within a few per cent, under
# the date of that measurement. A doc whose figure is off is caught, so is a row gone from it.
# Usage: figures_test.sh
set -euo pipefail
source "$(dirname "$0")/../lib.sh"

# How far a figure of the docs may be from the measured one, in per cent: the docs round.
readonly TOLERANCE=3
# The rows of the docs' tables that give measured figures: doc, the row's first cell, and the
# record's names for the figures of each cell, in their order (a line indented by two goes on
# the line before).
# shellcheck disable=SC2016 # backquotes of Markdown
readonly ROWS='building.md|`scripts/play`: packages installed|play.packages play.fetch
  play.installed
building.md|`scripts/test`: packages installed|test.packages test.fetch test.installed
packaging.md|the package: its size, installed|deb.size deb.installed
packaging.md|installing it: packages, to fetch, installed|deb.alone.packages deb.alone.fetch
  deb.alone.installed
packaging.md|with the recommended packages: packages, to fetch, installed|deb.recommends.packages
  deb.recommends.fetch deb.recommends.installed'

# row_cells FILE LABEL: "RELEASE|CELL" for each cell of the table row whose first cell is LABEL,
# each release named as the record names it ("Debian 12" is 12), after "@date DATE": the last
# date given as "measured on DATE" before the row's table.
row_cells() {
  LABEL=$2 awk -F '|' '
    function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
    # "measured on" and its date may be on two lines.
    { joined = tail " " $0; tail = substr($0, length($0) - 20) }
    match(joined, /measured on +[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]/) {
      date = substr(joined, RSTART + RLENGTH - 10, 10)
    }
    !/^\|/ { in_table = 0; next }
    !in_table { in_table = 1; for (i = 3; i < NF; i++) header[i] = trim($i); table_date = date }
    trim($2) == ENVIRON["LABEL"] {
      print "@date " table_date
      for (i = 3; i < NF; i++) { r = header[i]; sub(/^Debian /, "", r); print r "|" trim($i) }
    }' "$1"
}

# bytes_of FIGURE: a figure as the docs write it ("148 MB", "1.64 GB", "57") as a number.
bytes_of() {
  awk -v f="$1" 'BEGIN {
    split(f, p, " ")
    m = p[2] == "kB" ? 1e3 : p[2] == "MB" ? 1e6 : p[2] == "GB" ? 1e9 : 1
    printf "%.0f\n", p[1] * m
  }'
}

# recorded RECORD RELEASE NAME: the record's figure of that release, or nothing.
recorded() {
  awk -v r="$2" -v n="$3" '$1 == r && $2 == n { print $3 }' "$1"
}

# near DOC MEASURED: whether the doc's figure is within TOLERANCE per cent of the measured one.
near() {
  awk -v d="$1" -v m="$2" -v t="${TOLERANCE}" 'BEGIN {
    off = m > 0 ? (d - m) / m * 100 : d - m
    exit !(off <= t && off >= -t)
  }'
}

# check DOCS RECORD: each row of ROWS in DOCS against RECORD; prints what is off, one a line.
check() {
  local docs=$1 record=$2 doc label names line release cell date newest figure measured i
  local -a keys figures
  while IFS='|' read -r doc label names; do
    read -r -a keys <<<"${names}"
    newest=
    line=$(row_cells "${docs}/${doc}" "${label}" | head -n 1)
    [[ -n "${line}" ]] || echo "${doc}: no row '${label}'"
    date=${line#@date }
    while IFS='|' read -r release cell; do
      newest=$(recorded "${record}" "${release}" measured)
      [[ -n "${newest}" ]] || {
        echo "${doc}: '${label}': nothing measured on ${release}"
        continue
      }
      [[ "${date}" == "${newest}" ]] \
        || echo "${doc}: '${label}': dated ${date:-nowhere}, measured on ${newest} for ${release}"
      mapfile -t figures < <(grep -oE '[0-9]+(\.[0-9]+)?( (kB|MB|GB))?' <<<"${cell}")
      [[ ${#figures[@]} == "${#keys[@]}" ]] || {
        echo "${doc}: '${label}' on ${release}: ${#figures[@]} figures, not ${#keys[@]}"
        continue
      }
      for i in "${!keys[@]}"; do
        figure=$(bytes_of "${figures[i]}")
        measured=$(recorded "${record}" "${release}" "${keys[i]}")
        near "${figure}" "${measured:-0}" \
          || echo "${doc}: '${label}' on ${release}: ${figures[i]}, measured ${measured:-nothing}"
      done
    done < <(row_cells "${docs}/${doc}" "${label}" | grep -v '^@date ')
  done < <(sed -e ':a' -e 'N' -e '$!ba' -e 's/\n  / /g' <<<"${ROWS}")
}

main() {
  local off
  off=$(check "${ROOT}/docs" "${ROOT}/docs/figures.txt")
  [[ -z "${off}" ]] || fail "figures in the docs are off the last measurement
${off}
(measure again with scripts/test-on --figures 12 13 testing, then mend the docs)"

  # A figure off by a tenth, an old date and a row renamed are each caught.
  make_scratch
  mkdir "${SCRATCH}/docs"
  sed -e 's/| 185, /| 204, /' -E -e 's/[0-9]{4}-[0-9]{2}-[0-9]{2}/2000-01-01/g' \
    "${ROOT}/docs/building.md" >"${SCRATCH}/docs/building.md"
  sed 's/| installing it: packages/| installing it: the packages/' "${ROOT}/docs/packaging.md" \
    >"${SCRATCH}/docs/packaging.md"
  off=$(check "${SCRATCH}/docs" "${ROOT}/docs/figures.txt")
  local expected
  for expected in "'\`scripts/play\`: packages installed' on 12: 204, measured 185" \
    "dated 2000-01-01, measured on" "no row 'installing it: packages, to fetch, installed'"; do
    grep -qF "${expected}" <<<"${off}" || fail "a doc that is off was not caught: ${expected}
${off}"
  done
  echo "figures: ok"
}

main "$@"
