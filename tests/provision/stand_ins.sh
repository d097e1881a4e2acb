# shellcheck shell=bash
# The provisioning test's stand-ins for the package managers, sudo and id, and provisioning run
# among them, in an environment of its own. Sourced by provision_test.sh.

# stand_in NAME LINE...: a script in place of a tool (never written through the tool's link).
stand_in() {
  local name=$1
  shift
  rm -f "${BIN:?}/${name}"
  printf '%s\n' '#!/bin/bash' "$@" >"${BIN}/${name}"
  chmod +x "${BIN}/${name}"
}

# make_path MANAGERS LEFT_OUT...: the stand-in PATH with those package managers ("none" for none)
# and without the tools left out.
# shellcheck disable=SC2016 # the stand-ins' own code, expanded when they run
make_path() {
  local managers=$1 m
  shift
  rm -rf "${BIN}" && mkdir -p "${BIN}"
  ln -sf /usr/sbin/* /usr/bin/* "${BIN}"/
  rm -f "${BIN}"/apt* "${BIN}"/dpkg* "${BIN}"/{sudo,su,pacman,dnf,yum,zypper}
  for m in "$@"; do rm -f "${BIN:?}/${m}"; done
  for m in ${managers}; do
    [[ "${m}" != none ]] || continue
    [[ "${m}" != apt ]] || m=apt-get
    # Records its arguments, then "installs" by running ON_INSTALL.
    stand_in "${m}" "echo \"${m} \$*\" >>\"\${RECORD}\"" 'eval "${ON_INSTALL:-}"'
  done
  if [[ "${managers}" == apt ]]; then
    # dpkg knows every package but those in UNINSTALLED; its packaging tools are there.
    ln -s /usr/bin/dpkg-deb /usr/bin/dpkg-shlibdeps "${BIN}"/
    stand_in dpkg-query '[[ " ${UNINSTALLED} " == *" ${!#} "* ]] || printf "install ok installed"'
  fi
  # Root, whoever runs the test: not_root makes a case run as a user.
  stand_in id 'echo 0'
  stand_in sudo 'echo "sudo $*" >>"${RECORD}"' \
    '[[ "${SUDO:-}" != refuse ]] || { echo "sudo: a password is required" >&2; exit 1; }' \
    'while [[ $1 == -* ]]; do shift; done' 'exec "$@"'
}

not_root() {
  stand_in id 'echo 1000'
}

# start_provision MODE [VAR=VALUE...]: starts it in that environment alone, output in out, pid in
# PID; without the lock this test may hold on fd 8.
start_provision() {
  : >"${WORK}/record"
  local mode=$1
  shift
  env -i HOME="${WORK}" PATH="${BIN}" RECORD="${WORK}/record" CMAKE_PREFIX_PATH="${WORK}/prefix" \
    QUORVEL_PREFIXES="${WORK}/none" PKG_CONFIG_LIBDIR="${WORK}/none" "$@" \
    bash "${CHECKOUT}/scripts/provision" "${mode}" </dev/null >"${WORK}/out" 2>&1 8>&- &
  PID=$!
  keep_pid "${PID}"
}

# provision MODE [VAR=VALUE...]: runs it to its end; status in RC.
provision() {
  start_provision "$@"
  RC=0
  wait "${PID}" || RC=$?
}

expect_status() {
  [[ "${RC}" == "$1" ]] || fail "${CASE}: status ${RC}"
}

expect_record() {
  [[ "$(cat "${WORK}/record")" == "$1" ]] \
    || fail "${CASE}: expected the stand-ins to record '$1'"
}
