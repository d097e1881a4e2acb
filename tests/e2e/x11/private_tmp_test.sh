#!/usr/bin/env bash
# In a /tmp of its own (a mount namespace with a tmpfs there, as a Debian root, a container or a
# service's private /tmp has), beside an X server of the host's on the display that the window
# failures test tries first, that test passes and the host's server sees no client: the test
# finds a free display by the abstract sockets too, which the namespace shares with the host.
# Where no mount namespace can be had (in a chroot, such as the matrix's roots), the host's
# server is one whose socket and lock file are then removed from /tmp: it answers on its abstract
# socket alone, as a server outside the root looks from inside it.
source "$(dirname "$0")/../lib.sh" "$1"
# shellcheck source=../../../scripts/display-lib.sh
source "${ROOT}/scripts/display-lib.sh"

HOST_DISPLAY=
HOST_PID=
SHARED_TMP= # set where the test runs in this /tmp, the host server's files hidden

host_server_up() {
  x_display_held_by "${HOST_PID}" "${HOST_DISPLAY}"
}

stop_host_server() {
  [[ -z "${HOST_PID}" ]] || stop_process "${HOST_PID}"
}

# start_host_server: a server of the host's that takes any local client (no cookie), and says
# so for each (-audit 2), on the first free display from 950 on: not where the window failures
# test, running meanwhile, looks from 900 on for a free one. Another copy of this test may take
# the same number first: the next is tried then.
start_host_server() {
  local from=950 deadline=$((SECONDS + WAIT_LIMIT))
  # The last one started, which alone may still run.
  at_exit stop_host_server
  while [[ "${SECONDS}" -lt "${deadline}" ]]; do
    HOST_DISPLAY=$(free_x_display "${from}")
    Xvfb ":${HOST_DISPLAY}" -nolisten tcp -audit 2 >"${SCRATCH}/host-server.log" 2>&1 &
    HOST_PID=$!
    while kill -0 "${HOST_PID}" 2>/dev/null; do
      host_server_up && return 0
      sleep 0.05
    done
    from=$((HOST_DISPLAY + 1))
  done
  fail "no host's X server started from :950 on" "${SCRATCH}/host-server.log"
}

# The new /tmp, made in a mount namespace: the checkout and the game's folder ($1, $2), where they
# are under /tmp, are kept in it, each bound to where it was through a tmpfs of the namespace's
# own on /mnt; then the command.
# shellcheck disable=SC2016 # expanded by the namespace's shell
readonly NEW_TMP='
  mount -t tmpfs tmpfs /mnt && mkdir /mnt/tmp && mount --bind /tmp /mnt/tmp || exit
  mount -t tmpfs -o mode=1777 tmpfs /tmp && mkdir -m 1777 /tmp/.X11-unix || exit
  for kept in "$1" "$2"; do
    [[ "${kept}" == /tmp/* ]] || continue
    mkdir -p "${kept}" && mount --bind "/mnt${kept}" "${kept}" || exit
  done
  shift 2
  exec "$@"'

# private_tmp COMMAND...: becomes COMMAND in a mount namespace of its own with an empty tmpfs on
# /tmp (as root; else as root of a user namespace of its own, where the kernel allows one), in a
# process group of its own led by this process.
private_tmp() {
  [[ -z "${SHARED_TMP}" ]] || exec setsid "$@"
  local enter=(unshare -m)
  [[ "$(id -u)" == 0 ]] || enter=(unshare -rm)
  exec setsid "${enter[@]}" bash -c "${NEW_TMP}" private-tmp "${ROOT}" \
    "$(dirname "$(realpath "${GAME}")")" "$@"
}

# host_reached: the host's server has had a client.
host_reached() {
  grep -q ' connected from ' "${SCRATCH}/host-server.log"
}

main() {
  # Refused in a chroot, whose / is no mount point to make private, and to a user where the
  # kernel gives no user namespace.
  (private_tmp true) 2>/dev/null || SHARED_TMP=1
  start_host_server
  [[ -z "${SHARED_TMP}" ]] \
    || rm -f "/tmp/.X11-unix/X${HOST_DISPLAY}" "/tmp/.X${HOST_DISPLAY}-lock"
  # Its process group ends with the test: a game that reached the host's server would wait there
  # at its menu.
  private_tmp env FIRST_ABSENT_DISPLAY="${HOST_DISPLAY}" \
    bash "${E2E_DIR}/x11/window_failures_test.sh" "${GAME}" >"${WORK}/inner.log" 2>&1 &
  local inner=$! status=0
  at_exit stop_group "${inner}"
  while kill -0 "${inner}" 2>/dev/null && ! host_reached; do
    sleep 0.05
  done
  if host_reached; then
    cat "${SCRATCH}/host-server.log" >&2
    fail "a client reached the host's server on :${HOST_DISPLAY} (above)" "${WORK}/inner.log"
  fi
  wait "${inner}" || status=$?
  [[ "${status}" == 0 ]] \
    || fail "the window failures test in a private /tmp: status ${status}" "${WORK}/inner.log"
  echo "private tmp: ok"
}

main "$@"
