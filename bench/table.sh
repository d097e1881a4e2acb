# shellcheck shell=bash
# bench/run's table: each figure's median over the runs, against its target. Sourced by
# bench/run.

median() { # COLUMN FILE
  cut -d' ' -f"$1" "$2" | sort -g \
    | awk '{ v[NR] = $1 }
      END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# row LABEL GAME BARE RATIO TARGET MET: one line of the table.
row() {
  printf '| %-47s | %12s | %12s | %9s | %-17s | %-3s |\n' "$@"
}

# ratio_row LABEL COLUMN SCALE UNIT [LIMIT]: game and bare medians, and their ratio against
# LIMIT (game/bare at most LIMIT) when one is given.
ratio_row() {
  local g b ratio target="" met=""
  g=$(median "$2" "${RESULTS}/${SET}game")
  b=$(median "$2" "${RESULTS}/${SET}bare")
  ratio=$(awk -v g="${g}" -v b="${b}" 'BEGIN { printf "%.3f", g / b }')
  if [[ -n "${5:-}" ]]; then
    target="at most $5"
    met=$(awk -v r="${ratio}" -v l="$5" 'BEGIN { print (r <= l) ? "yes" : "no" }')
  fi
  row "$1" "$(awk -v v="${g}" -v s="$3" -v u="$4" 'BEGIN { printf "%.2f %s", v * s, u }')" \
    "$(awk -v v="${b}" -v s="$3" -v u="$4" 'BEGIN { printf "%.2f %s", v * s, u }')" \
    "${ratio}" "${target}" "${met}"
}

# wait_row LABEL COLUMN SCALE UNIT TARGET TEST: the game's median against TARGET, met when the
# awk TEST on v (the median, scaled) holds.
wait_row() {
  local v met
  v=$(awk -v m="$(median "$2" "${RESULTS}/${SET}wait")" -v s="$3" 'BEGIN { printf "%.3f", m * s }')
  met=$(awk -v v="${v}" "BEGIN { print ($6) ? \"yes\" : \"no\" }")
  row "$1" "${v} $4" "" "" "$5" "${met}"
}

# menu_wakeups_row LABEL: the idle menu's wake-ups a second, the game's against 0.
menu_wakeups_row() {
  local g b
  g=$(median 4 "${RESULTS}/${SET}game")
  b=$(median 4 "${RESULTS}/${SET}bare")
  row "$1" "${g} /s" "${b} /s" "" "0 (the game)" \
    "$(awk -v g="${g}" 'BEGIN { print (g == 0) ? "yes" : "no" }')"
}

# pings_row LABEL: the pings of all runs' waits answered in time, against all of them.
pings_row() {
  local waits="${RESULTS}/${SET}wait"
  row "$1" "$(awk '{ a += $3; n += $4 } END { printf "%d of %d", a, n }' "${waits}")" \
    "" "" "all" \
    "$(awk '{ a += $3; n += $4 } END { print (a == n && n > 0) ? "yes" : "no" }' "${waits}")"
}

# wayland_row ROW_FUNCTION LABEL ARGUMENT...: that row of the Wayland runs' figures or, where
# they could not run, a row that says why.
wayland_row() {
  if [[ -n "${NO_WESTON}" ]]; then
    row "$2" "${NO_WESTON}" "" "" "" ""
    return
  fi
  SET=wayland- "$@"
}
