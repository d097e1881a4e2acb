# What every script of the checkout and every shell test shares: the checkout's root, messages
# named after the script, its usage from its own header, commands run at its end, a scratch
# folder removed then, a process's wake-ups counted, kept pids told from later processes of the
# same pid, a process group ended whole, and the Debian mirrors apt knows.
# Sourced, never run: source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# A script may set SCRIPT_NAME before, for messages named otherwise than after its file.
# shellcheck shell=bash

# Sourced a second time (a test's library and the test both source it), it keeps what it has.
[[ -z "${QUORVEL_LIB_LOADED:-}" ]] || return 0
QUORVEL_LIB_LOADED=1

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
readonly ROOT
SCRIPT_NAME=${SCRIPT_NAME:-${0##*/}}
readonly SCRIPT_NAME
# The commands at_exit registered, the latest first.
_AT_EXIT=()
# When each process whose pid a script keeps started (keep_pid): on a busy machine pids come
# round within half a minute, and a kept pid whose process has gone may name another's then.
declare -A _KEPT_STARTS=()
PROCESS_START= # read_process_start's answer
PROCESS_STATE=
# This run's scratch folder, once make_scratch made it: never one named by the environment,
# which the end of the run would remove.
unset SCRATCH
SCRATCH=

# say MESSAGE...: a line on standard error, named after the script.
say() {
  printf '%s: %s\n' "${SCRIPT_NAME}" "$*" >&2
}

# die MESSAGE...: an error on standard error, and the script ends with status 1.
die() {
  printf '%s: error: %s\n' "${SCRIPT_NAME}" "$*" >&2
  exit 1
}

# usage: the script's header comment, the lines after the first up to its first line of code,
# which say what it does and how it is called.
usage() {
  sed -n '1d; /^#/!q; s/^# \{0,1\}//p' "$0"
}

# usage_error MESSAGE...: the error, then the script's usage, on standard error; status 2, as
# the game's own answer to arguments it does not take.
usage_error() {
  printf '%s: error: %s\n' "${SCRIPT_NAME}" "$*" >&2
  usage >&2
  exit 2
}

# at_exit COMMAND [ARGUMENT...]: runs that command when the script ends, however it ends, the
# latest first. One trap serves them all, so that no trap set later drops one set before. Not
# for a subshell: its trap would run when the subshell ends.
at_exit() {
  _AT_EXIT=("$(printf '%q ' "$@")" "${_AT_EXIT[@]}")
  trap _run_at_exit EXIT
}

# Each command runs whatever those before it did; the script's status stays its own.
_run_at_exit() {
  local command
  for command in "${_AT_EXIT[@]}"; do
    eval "${command}" || true
  done
}

# forget_moved_build DIR: a build folder that CMake configured in another place (its checkout was
# moved or copied with it) is one CMake refuses to use: it is removed, to be built afresh.
forget_moved_build() {
  local cache="$1/CMakeCache.txt" was
  [[ -f "${cache}" ]] || return 0
  was=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "${cache}")
  [[ -z "${was}" || "${was}" -ef "$1" ]] && return 0
  say "$1 was configured in ${was}: building it afresh"
  rm -rf "$1"
}

# make_scratch: SCRATCH names a new folder for this run's files, removed when the script ends.
# Made once: later calls keep it.
make_scratch() {
  [[ -z "${SCRATCH}" ]] || return 0
  SCRATCH=$(mktemp -d)
  at_exit rm -rf "${SCRATCH}"
}

# voluntary_switches PID: how often that process's threads have gone to sleep of their own accord
# so far: one for each wake-up.
voluntary_switches() {
  # A thread may end while cat reads: that is no failure of the count, whatever pipefail says.
  { cat /proc/"$1"/task/*/status 2>/dev/null || true; } \
    | awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# group_running GROUP: a process of that process group runs (one that has ended, and waits for
# its parent to take its status, does not count).
group_running() {
  # A process may end while cat reads: that is no failure, whatever pipefail says.
  { cat /proc/[0-9]*/stat 2>/dev/null || true; } | awk -v group="$1" '
    { sub(/^.*\) /, "") }
    $3 == group && $1 != "Z" { found = 1 }
    END { exit !found }'
}

# cpu_wait_ms PID...: how long those processes' threads have so far waited for a CPU while ready
# to run (the kernel's run delay), in milliseconds: time that a busy machine, not the process,
# took.
cpu_wait_ms() {
  local pid
  for pid in "$@"; do
    cat /proc/"${pid}"/task/*/schedstat 2>/dev/null || true
  done | awk '{ n += $2 } END { printf "%.3f\n", n / 1e6 }'
}

# read_process_start PID: when the process of that pid started, in clock ticks since boot (field
# 22 of /proc/PID/stat), in PROCESS_START, and its state (Z: ended, its status not yet taken) in
# PROCESS_STATE; fails when no process has that pid. No subshell: tests look often, and every
# process made brings the pids round sooner.
read_process_start() {
  local stat
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  # The command's name, in parentheses, may hold spaces and parentheses: the fields after it.
  local -a fields
  read -r -a fields <<<"${stat##*) }"
  PROCESS_START=${fields[19]}
  PROCESS_STATE=${fields[0]}
}

# keep_pid PID: notes which process PID names now, a child of the script's or any other (a
# daemon that forked away from it), so that kept_alive and signal_kept know it from a later one.
keep_pid() {
  if read_process_start "$1"; then
    _KEPT_STARTS[$1]=${PROCESS_START}
  else
    _KEPT_STARTS[$1]=gone
  fi
}

# kept_alive PID: the process that PID named when kept still runs (one that has ended, and waits
# for its parent to take its status, does not count). For a pid never kept: any process of it.
kept_alive() {
  read_process_start "$1" && [[ "${PROCESS_STATE}" != Z ]] \
    && [[ "${_KEPT_STARTS[$1]:-${PROCESS_START}}" == "${PROCESS_START}" ]]
}

# signal_kept SIGNAL PID: sends that signal to the kept process if it still runs.
signal_kept() {
  kept_alive "$2" && kill "-$1" "$2" 2>/dev/null
}

# stop_process PID: ends a process that the script started and kept, if it still runs.
stop_process() {
  signal_kept TERM "$1" || true
}

# group_ours PID: the process group that PID led when kept may still run: its leader is the kept
# process, or no process has that pid (a group's number is no new process's while the group
# lasts).
group_ours() {
  ! read_process_start "$1" || [[ "${_KEPT_STARTS[$1]:-${PROCESS_START}}" == "${PROCESS_START}" ]]
}

# stop_group PID [SECONDS]: ends the process group that PID leads and all that still runs in it,
# whatever each does when told to end, and waits for PID: TERM to the group, then KILL to what is
# left of it after SECONDS (10 by default); only the group that PID led when kept (keep_pid).
# For a command that this script started in the background with setsid, which whatever it
# starts joins (a script has no job control, so setsid makes no new process and PID is the
# group's): a compositor that goes on once its X server has gone, or one that a wrapper runs as
# another user, ends with the script all the same.
stop_group() {
  # SECONDS counts whole seconds: one more, so that the group has at least the time given.
  local pid=$1 deadline=$((SECONDS + ${2:-10} + 1))
  if group_ours "${pid}" && kill -TERM -- "-${pid}" 2>/dev/null; then
    while group_running "${pid}" && [[ "${SECONDS}" -lt "${deadline}" ]]; do
      sleep 0.1
    done
    ! group_ours "${pid}" || kill -KILL -- "-${pid}" 2>/dev/null || true
  fi
  wait "${pid}" 2>/dev/null || true
}

# shell_files: the checkout's shell files, each path relative to ROOT and ended by a NUL byte:
# files named *.sh and files whose first line runs a shell. Those git knows of or would take in
# a git checkout of its own, else every file outside .git, .deps and the build folders.
shell_files() {
  local file first top
  local -r shebang='^#!(/usr)?/bin/(env[[:space:]]+)?(ba)?sh([[:space:]]|$)'
  while IFS= read -r -d '' file; do
    [[ -f "${ROOT}/${file}" ]] || continue # tracked, but deleted here
    first=
    { IFS= read -r -n 100 first <"${ROOT}/${file}"; } 2>/dev/null || true
    if [[ "${file}" == *.sh ]] \
      || [[ "${first}" =~ ${shebang} ]]; then
      printf '%s\0' "${file}"
    fi
  done < <(
    top=$(git -C "${ROOT}" rev-parse --show-toplevel 2>/dev/null) || top=
    if [[ -n "${top}" && "${top}" == "$(cd "${ROOT}" && pwd -P)" ]]; then
      git -C "${ROOT}" ls-files -z --cached --others --exclude-standard
    else
      cd "${ROOT}" \
        && find . -mindepth 1 \( -path ./.git -o -path ./.deps -o -path './build*' \) -prune \
          -o -type f -printf '%P\0'
    fi
  )
}

# debian_mirrors [ROOT]: Debian's main-archive mirrors as the apt of the system at ROOT (default
# this one) knows them, one a line, each once, of the ways apt fetches: the URIs of the entries
# for that release's own suite, by its code name or by the name of what it is (testing is named
# so by debootstrap and by many who follow it). Both the one-line and the deb822 formats are
# read. None where the release has no code name.
debian_mirrors() {
  local etc="${1:-}/etc"
  _apt_entries_uris "${etc}" | grep -E '^(https?|file|cdrom|mirror\+[a-z]+)://' \
    | awk '!seen[$0]++' || true
}

# _apt_entries_uris ETC: the URIs of debian_mirrors, in the order of ETC's apt sources, with
# repeats.
_apt_entries_uris() {
  local codename
  # shellcheck source=/dev/null # the system's own
  codename=$(. "$1/os-release" && printf '%s' "${VERSION_CODENAME:-}")
  [[ -n "${codename}" ]] || return 0
  local c="${codename} stable testing unstable sid"
  local f
  for f in "$1/apt/sources.list" "$1"/apt/sources.list.d/*.list; do
    [[ -f "${f}" ]] || continue
    # deb [options] URI suite components...
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "${f}" \
      | awk -v c="${c}" '$1 == "deb" && index(" " c " ", " " $3 " ") { print $2 }'
  done
  for f in "$1"/apt/sources.list.d/*.sources; do
    [[ -f "${f}" ]] || continue
    awk -v c="${c}" '
      function named(suites, i, n, each) {
        n = split(suites, each, " ")
        for (i = 1; i <= n; i++) if (index(" " c " ", " " each[i] " ")) return 1
        return 0
      }
      function flush() {
        if (types ~ /(^| )deb( |$)/ && named(suites) && enabled != "no")
          print uris
        types = ""; suites = ""; uris = ""; enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      {
        key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
        if (key == "types") types = $0
        else if (key == "suites") suites = $0
        else if (key == "uris") uris = $0
        else if (key == "enabled") enabled = tolower($0)
      }
      END { flush() }' "${f}" | tr ' ' '\n'
  done
}
