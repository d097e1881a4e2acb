# shellcheck shell=bash
# The provisioning test's cases of what a newcomer reads when provisioning cannot go on: no root
# to install with, and an archive that cannot be reached. Each compares the whole output. Sourced
# by provision_test.sh, after stand_ins.sh.

# expect_output LINE...: provisioning said exactly these lines.
expect_output() {
  printf '%s\n' "$@" | cmp -s - "${WORK}/out" || fail "${CASE}: expected, whole:
$(printf '%s\n' "$@")"
}

# What provisioning says before it asks for root: what lacks, then what it installs.
installing_lines() {
  local mode=$1 manager=$2 packages=$3
  shift 3
  printf '%s\n' "provision: the ${mode} mode needs what this machine lacks:"
  printf '  %s\n' "$@"
  printf '%s\n' "provision: installing with ${manager}, as root: ${packages}"
}

# Without root, the short command to type as root, how to become root, and what to run then:
# sudo refused on a system of dnf, and no sudo at all on one of apt.
without_root() {
  local manager sudo mode left lacking typed why asked refusal
  local -a expected lacks
  # manager | sudo | mode | left out | what lacks | the command typed as root
  while IFS='|' read -r manager sudo mode left lacking typed; do
    CASE="${manager}, ${sudo} sudo, for ${mode}"
    IFS=, read -r -a lacks <<<"${lacking}"
    # shellcheck disable=SC2086 # tools left out
    make_path "${manager}" ${left}
    not_root
    why="sudo was refused"
    asked="sudo -n true"
    if [[ "${sudo}" == none ]]; then
      rm "${BIN}/sudo"
      why="this user is not root and there is no sudo"
      asked=
    fi
    provision "${mode}" SUDO="${sudo}" UNINSTALLED="${left}"
    expect_status 1
    expect_record "${asked}"
    mapfile -t expected < <(installing_lines "${mode}" "${manager}" "${left}" "${lacks[@]}")
    [[ -z "${asked}" ]] || expected+=("sudo: a password is required")
    refusal="provision: error: ${why}, and installing needs root."
    expected+=("${refusal} Run this, which asks for root's password"
      "provision: (or, logged in as root, what is inside the quotes):"
      "  su -c '${typed}'" "provision: then run scripts/${mode} again")
    expect_output "${expected[@]}"
  done <<'CASES'
dnf|refuse|test|cmake xdotool|CMake,xdotool|dnf install cmake xdotool
apt|none|play|cmake|CMake|apt-get update && apt-get install --no-install-recommends cmake
CASES
}

# offline_apt: a stand-in for apt-get that reaches no mirror, as apt says so: its update ends
# well all the same, an install fails. It speaks the user's German unless told otherwise. Its code
# goes to WORK/offline-apt; prints how to run it.
# shellcheck disable=SC2016 # the stand-in's own code, expanded when it runs
offline_apt() {
  local fetch="W: Failed to fetch http://deb.debian.org/debian/dists"
  local resolve="Temporary failure resolving 'deb.debian.org'"
  {
    echo 'case "${LC_ALL:-${LANG:-}}:$*" in'
    echo '  de_*" update"*) echo "W: Fehlschlag beim Holen von http://deb.debian.org/" >&2 ;;'
    echo '  *" update"*) cat >&2 <<EOF'
    echo "${fetch}/bookworm/InRelease  ${resolve}"
    echo "${fetch}/bookworm-updates/InRelease  ${resolve}"
    echo "W: Failed to fetch http://security.debian.org/dists/bookworm-security/InRelease " \
      " Could not connect to security.debian.org:80"
    echo "W: Some index files failed to download. They have been ignored, or old ones used" \
      "instead."
    echo 'EOF'
    echo '  ;;'
    echo '  *) echo "E: Unable to locate package xdotool" >&2; exit 100 ;;'
    echo 'esac'
  } >"${WORK}/offline-apt"
  printf 'source %q' "${WORK}/offline-apt"
}

# unreached_lines SCRIPT COMMAND: the lines that say the archive could not be reached, from
# SCRIPT, then what to check and the command to run again.
unreached_lines() {
  printf '%s\n' "$1: error: the package archive could not be reached:" \
    "  deb.debian.org: Temporary failure resolving 'deb.debian.org'" \
    "  security.debian.org: Could not connect to security.debian.org:80"
  printf '%s' "$1: check this machine's network connection (and its proxy, if the network needs" \
    " one) and the mirrors in /etc/apt/sources.list and /etc/apt/sources.list.d/, then run" \
    " scripts/$2 again"
  echo
}

# Offline, the install of packages and the fetch of raylib's sources each say that the archive
# could not be reached, where, and what to check, in place of apt's own puzzles.
archive_unreached() {
  local -a expected
  CASE="offline install"
  make_path apt xdotool
  provision test ON_INSTALL="$(offline_apt)" UNINSTALLED=xdotool LANG=de_DE.UTF-8
  expect_status 1
  mapfile -t expected < <(
    installing_lines test apt xdotool xdotool
    echo "E: Unable to locate package xdotool"
    unreached_lines provision test
  )
  expect_output "${expected[@]}"

  # raylib's sources come from the mirrors this machine's apt knows.
  [[ -n "$(debian_mirrors)" ]] || return 0
  CASE="offline fetch of raylib's sources"
  make_path apt
  provision play ON_INSTALL="$(offline_apt)" CMAKE_PREFIX_PATH="${WORK}/none" LANG=de_DE.UTF-8
  expect_status 1
  mapfile -t expected < <(
    echo "fetch-raylib-sources: fetching raylib's and GLFW's Debian source packages"
    unreached_lines fetch-raylib-sources play
  )
  expect_output "${expected[@]}"
}
