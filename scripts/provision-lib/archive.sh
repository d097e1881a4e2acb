# shellcheck shell=bash
# What apt could not reach, told so that whoever runs the command knows what to check, and what
# to run once it is mended. Sourced by scripts/provision (before installing.sh) and by
# scripts/fetch-raylib-sources, after scripts/lib.sh.

# run_again: what to run again once the cause is mended: the command that provisioning serves
# (scripts/play, say), as scripts/provision tells the scripts it runs, else this script.
run_again() {
  printf '%s' "${QUORVEL_RUN_AGAIN:-scripts/${0##*/}}"
}

# unreached LOG: each place in apt's output that apt could not fetch from, with its reason, once
# each: "HOST: REASON".
unreached() {
  sed -n 's|^[WE]: Failed to fetch [a-z+]*://\([^/ ]*\)[^ ]*  *\(.*\)$|\1: \2|p' "$1" \
    | awk '!seen[$0]++'
}

# die_if_unreached LOG: where apt could not reach an archive, names each and what to check, and
# the script ends with status 1.
die_if_unreached() {
  local -a places
  mapfile -t places < <(unreached "$1")
  [[ ${#places[@]} -gt 0 ]] || return 0
  printf '%s: error: the package archive could not be reached:\n' "${SCRIPT_NAME}" >&2
  printf '  %s\n' "${places[@]}" >&2
  say "check this machine's network connection (and its proxy, if the network needs one) and" \
    "the mirrors in /etc/apt/sources.list and /etc/apt/sources.list.d/, then run $(run_again)" \
    "again"
  exit 1
}
