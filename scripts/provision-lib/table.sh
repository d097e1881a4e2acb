# shellcheck shell=bash
# The needs of a mode on this system, for scripts/provision: read from needs.txt, with this
# system's packages for each from packages/. Sourced by scripts/provision.

# The package manager ("" for none); the needs of the mode, each with what it is called, how it
# is found and this system's packages for it.
MANAGER=
NEEDED=()
declare -A WHAT_OF=() FOUND_BY=() PACKAGES_OF=()

find_manager() {
  if have apt-get && have dpkg-query; then
    MANAGER=apt
  elif have pacman; then
    MANAGER=pacman
  elif have dnf; then
    MANAGER=dnf
  elif have zypper; then
    MANAGER=zypper
  fi
}

# needs_table SYSTEM: "need|modes|what|found by|packages" for each need that is looked for on
# that system ("" for none), in the order of needs.txt.
needs_table() {
  # The file's name from the environment, which awk takes as it is, backslashes and all.
  NEEDS_FILE="${PROVISION_LIB}/needs.txt" awk -v manager="$1" '
    function add(old, words) { return old == "" ? words : old " " words }
    /^[ \t]*(#|$)/ { next }
    # A package list: its system is its file name.
    FILENAME != ENVIRON["NEEDS_FILE"] {
      manager_of = FILENAME; sub(/.*\//, "", manager_of); sub(/\.txt$/, "", manager_of)
      listed = $1; $1 = ""; sub(/^ +/, "")
      if (manager_of == manager) packages[listed] = add(packages[listed], $0)
      if (manager_of != "apt") elsewhere[listed] = 1
      next
    }
    /^[^ \t]/ {
      order[++count] = $1
      modes[$1] = $0; sub(/^[^(]*\(/, "", modes[$1]); sub(/\).*/, "", modes[$1])
      what[$1] = $0; sub(/^[^)]*\): /, "", what[$1])
      need = $1
      next
    }
    $1 == "found" { $1 = ""; sub(/^ +/, ""); found[need] = add(found[need], $0) }
    END {
      for (i = 1; i <= count; i++) {
        need = order[i]
        if (manager == "" ? (need in elsewhere) : (need in packages))
          print need "|" modes[need] "|" what[need] "|" found[need] "|" packages[need]
      }
    }' "${PROVISION_LIB}"/packages/*.txt "${PROVISION_LIB}/needs.txt"
}

# read_needs MODE: the needs of that mode on this system.
# shellcheck disable=SC2034 # FOUND_BY and PACKAGES_OF are read by finding.sh and installing.sh
read_needs() {
  local need modes what found packages
  while IFS='|' read -r need modes what found packages; do
    [[ " ${modes} " == *" $1 "* ]] || continue
    NEEDED+=("${need}")
    WHAT_OF[${need}]=${what}
    FOUND_BY[${need}]=${found}
    PACKAGES_OF[${need}]=${packages}
  done < <(needs_table "${MANAGER}")
}

# named NEED...: what they are, for a message.
named() {
  local need out=
  for need in "$@"; do
    out+="${out:+; }${WHAT_OF[${need}]}"
  done
  printf '%s' "${out}"
}
