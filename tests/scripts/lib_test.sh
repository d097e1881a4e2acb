#!/usr/bin/env bash
# The scripts' library: what a script leaves to run at its end runs however it ends, its scratch
# folder goes, its status and messages stay its own; its usage is its header; the shell files
# are found by name and first line under paths that mean something to a shell, in a git
# checkout and in a copy without git alike; a process group ends whole; the Debian mirrors that
# apt knows are read from both of its formats.

# shellcheck disable=SC2016 # the scripts written here expand their own variables
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

COPY=   # a copy of the checkout's library, under a path of shell characters
STATUS= # the status of the last run

# script NAME LINE...: a script of the checkout's scripts folder in a copy, sourcing the library.
script() {
  local name=$1
  shift
  printf '%s\n' '#!/usr/bin/env bash' "$@" >"${COPY}/scripts/${name}"
  chmod +x "${COPY}/scripts/${name}"
}

# run NAME [ARGUMENT...]: runs it; status in STATUS, output in out and err.
run() {
  STATUS=0
  "${COPY}/scripts/$1" "${@:2}" >"${SCRATCH}/out" 2>"${SCRATCH}/err" || STATUS=$?
}

# expect_output STREAM TEXT LABEL: that stream of the last run is TEXT exactly.
expect_output() {
  [[ "$(cat "${SCRATCH}/$1")" == "$2" ]] || fail "$3: what it wrote to std$1" "${SCRATCH}/$1"
}

expect_at_exit() {
  local kind=$1 expected_status=$2 end=$3
  script ends 'set -euo pipefail' 'source "$(dirname "$0")/lib.sh"' \
    'make_scratch' 'echo "${SCRATCH}"' 'touch "${SCRATCH}/a file"' \
    'at_exit echo "first registered"' "at_exit printf '%s|' 'two words' '\$HOME' '*'" \
    'at_exit false' 'say "saying"' "${end}"
  run ends
  [[ "${STATUS}" == "${expected_status}" ]] || fail "${kind}: status ${STATUS}" "${SCRATCH}/err"
  local scratch
  scratch=$(head -n 1 "${SCRATCH}/out")
  [[ -n "${scratch}" && ! -e "${scratch}" ]] || fail "${kind}: the scratch folder is left"
  # The latest first; one that fails stops none after it; arguments as they were given.
  [[ "$(tail -n +2 "${SCRATCH}/out")" == "two words|\$HOME|*|first registered" ]] \
    || fail "${kind}: what ran at the end" "${SCRATCH}/out"
}

# alive PID: that process runs (one that has ended, and waits for its parent to take its status,
# does not count).
alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ "${stat%% *}" != Z ]]
}

# listed: the copy's shell files, as its library finds them, one per line and sorted.
listed() {
  bash -c 'source "$1/scripts/lib.sh" && shell_files' bash "${COPY}" | tr '\0' '\n' | sort
}

# mirrors: the Debian mirrors of a system's apt, in both formats, each once: the entries of its
# own suite alone, binary ones, enabled and commented in; none without a code name.
mirrors() {
  local system="${SCRATCH}/system [1] *" expected
  mkdir -p "${system}/etc/apt/sources.list.d"
  echo 'VERSION_CODENAME=trixie' >"${system}/etc/os-release"
  printf '%s\n' '# deb http://commented.example/debian trixie main' \
    'deb [arch=amd64 signed-by=/k.gpg] http://a.example/debian trixie main' \
    'deb http://a.example/debian-security trixie-security main' \
    'deb-src http://sources.example/debian trixie main' \
    'deb http://old.example/debian bookworm main' >"${system}/etc/apt/sources.list"
  echo 'deb ftp://ftp.example/debian testing main' >"${system}/etc/apt/sources.list.d/ftp.list"
  printf '%s\n' 'Types: deb deb-src' 'URIs: http://b.example/debian http://a.example/debian' \
    'Suites: trixie trixie-updates' 'Components: main' '' '# An entry turned off.' \
    'Types: deb' 'URIs: http://off.example/debian' 'Suites: trixie' 'Enabled: no' '' \
    'Types: deb-src' 'URIs: http://sources.example/debian' 'Suites: trixie' '' \
    'types: deb' 'uris: mirror+file:///etc/apt/mirrors.txt' 'suites: sid' \
    >"${system}/etc/apt/sources.list.d/debian.sources"
  expected=$(printf '%s\n' http://a.example/debian http://b.example/debian \
    mirror+file:///etc/apt/mirrors.txt)
  [[ "$(debian_mirrors "${system}")" == "${expected}" ]] \
    || fail "the mirrors of a system: $(debian_mirrors "${system}")"
  echo 'NAME=Debian' >"${system}/etc/os-release"
  [[ -z "$(debian_mirrors "${system}")" ]] || fail "mirrors of a release with no code name"
}

# A kept pid is signalled only while it names the process kept: a daemon that forked away from
# the script is known and ended; a pid that has come round to another process (here, a kept
# start that is not the process's own) leaves that process, and its group, alone.
kept_pids() {
  local daemon other
  # The command's name in /proc/PID/stat is in parentheses, and may hold both and spaces.
  ln -s "$(command -v sleep)" "${SCRATCH}/a) b (c"
  daemon=$(setsid bash -c '"$0" 300 >/dev/null 2>&1 & echo $!' "${SCRATCH}/a) b (c")
  keep_pid "${daemon}"
  kept_alive "${daemon}" || fail "a daemon kept is not seen running"
  other=$(setsid bash -c 'sleep 300 >/dev/null 2>&1 & echo $!')
  keep_pid "${other}"
  read_process_start "${other}"
  _KEPT_STARTS[${other}]=$((PROCESS_START - 1))
  local -a cases=("signal_kept TERM" stop_process stop_group)
  local stop _
  for stop in "${cases[@]}"; do
    ${stop} "${other}" 1 || true
    alive "${other}" || fail "${stop} ended a process that came after the one kept"
  done
  ! kept_alive "${other}" || fail "a process after the one kept is taken for it"
  stop_process "${daemon}"
  for _ in $(seq 100); do
    alive "${daemon}" || break
    sleep 0.1
  done
  ! alive "${daemon}" || fail "the daemon kept still runs"
  ! kept_alive "${daemon}" || fail "a daemon that has gone is seen running"
  kill "${other}"
}

main() {
  make_scratch
  COPY="${SCRATCH}/a checkout (copy) [1] \$x"
  mkdir -p "${COPY}/scripts"
  cp "${ROOT}/scripts/lib.sh" "${COPY}/scripts/"
  show_on_failure "standard error of the last run" "${SCRATCH}/err"

  # kind | status | how the script ends
  local kind expected end
  while IFS='|' read -r kind expected end; do
    expect_at_exit "${kind}" "${expected}" "${end}"
    [[ "${kind}" != die ]] || expect_output err $'ends: saying\nends: error: no way on' "die"
  done <<'CASES'
end of the script|0|true
exit with a status|3|exit 3
a failed command|4|(exit 4)
die|1|die "no way on"
CASES
  # A SCRATCH in the environment is the caller's folder: neither taken nor removed.
  local callers="${SCRATCH}/caller's folder"
  mkdir "${callers}"
  SCRATCH=${callers} "${COPY}/scripts/ends" >"${SCRATCH}/out" 2>/dev/null || true
  [[ -d "${callers}" && "$(head -n 1 "${SCRATCH}/out")" != "${callers}" ]] \
    || fail "the scratch folder named by the environment was taken"

  script usage '# Does one thing.' '# Usage: scripts/usage WORD' '#   WORD  any word' '' \
    '# not the header' 'SCRIPT_NAME=named' 'source "$(dirname "$0")/lib.sh"' \
    '[[ $# == 1 ]] || usage_error "one word, please"' 'usage'
  run usage word
  expect_output out $'Does one thing.\nUsage: scripts/usage WORD\n  WORD  any word' "usage"
  run usage
  [[ "${STATUS}" == 2 ]] || fail "a usage error: status ${STATUS}"
  expect_output err $'named: error: one word, please\nDoes one thing.\nUsage: scripts/usage WORD
  WORD  any word' "a usage error"

  # The shell files of a checkout: each kind of file, where a glob, a space or a bracket is.
  local odd="odd [dir] (x) *"
  mkdir -p "${COPY}/${odd}" "${COPY}/build" "${COPY}/.deps" "${COPY}/tests/builds"
  printf 'echo\n' >"${COPY}/${odd}/a b.sh"
  printf '#!/usr/bin/env bash\n' >"${COPY}/${odd}/env bash"
  printf '#!/bin/bash -e\n' >"${COPY}/tests/builds/bin bash"
  printf '#!/bin/sh\n' >"${COPY}/tests/builds/sh"
  printf '#!/usr/bin/env bashful\n' >"${COPY}/${odd}/not a shell"
  printf '#!/usr/bin/python3\n' >"${COPY}/${odd}/python"
  printf 'bash\n#!/bin/bash\n' >"${COPY}/${odd}/second line"
  printf 'x\0y' >"${COPY}/${odd}/binary"
  printf '#!/bin/bash\n' | tee "${COPY}/build/generated" >"${COPY}/.deps/fetched.sh"
  printf 'build/\n.deps/\n' >"${COPY}/.gitignore"
  local expected
  expected=$(printf '%s\n' "${odd}/a b.sh" "${odd}/env bash" scripts/ends scripts/lib.sh \
    scripts/usage "tests/builds/bin bash" tests/builds/sh | sort)
  [[ "$(listed)" == "${expected}" ]] || fail "shell files of a copy without git: $(listed)"
  git -C "${COPY}" init -q
  git -C "${COPY}" add scripts "${odd}/a b.sh"
  printf '#!/bin/bash\n' >"${COPY}/gone.sh"
  git -C "${COPY}" add gone.sh
  rm "${COPY}/gone.sh"
  [[ "$(listed)" == "${expected}" ]] || fail "shell files of a git checkout: $(listed)"

  # A process group ends whole: its leader, what the leader started, and one of them that takes
  # no TERM; at once but for that one, KILLed after the time given.
  setsid bash -c 'sleep 300 & echo $! >"$0/started"; (trap "" TERM; exec sleep 300) &
    echo $! >"$0/deaf"; wait' "${SCRATCH}" &
  local leader=$! _ pid started
  keep_pid "${leader}"
  for _ in $(seq 100); do
    [[ -s "${SCRATCH}/started" && -s "${SCRATCH}/deaf" ]] && break
    sleep 0.1
  done
  group_running "${leader}" || fail "no process group of ${leader} running"
  started=${SECONDS}
  stop_group "${leader}" 2
  for pid in "${leader}" "$(<"${SCRATCH}/started")" "$(<"${SCRATCH}/deaf")"; do
    ! alive "${pid}" || fail "process ${pid} of the group still runs"
  done
  ! group_running "${leader}" || fail "the process group of ${leader} still runs"
  # Well within the 10 s it would take by default, on a busy machine too.
  [[ $((SECONDS - started)) -le 6 ]] || fail "stop_group took $((SECONDS - started)) s"
  stop_group "${leader}" # a group that has gone
  kept_pids

  # A build folder configured in another place goes, one configured here stays.
  local here="${SCRATCH}/build [here]" copied="${SCRATCH}/build (copied)"
  mkdir -p "${here}" "${copied}"
  printf 'CMAKE_CACHEFILE_DIR:INTERNAL=%s\n' "${here}" | tee "${here}/CMakeCache.txt" \
    >"${copied}/CMakeCache.txt"
  (forget_moved_build "${here}" && forget_moved_build "${copied}") 2>/dev/null
  [[ -f "${here}/CMakeCache.txt" ]] || fail "a build folder of this place was removed"
  [[ ! -e "${copied}" ]] || fail "a build folder configured elsewhere was kept"
  mirrors
  echo "library: ok"
}

main "$@"
