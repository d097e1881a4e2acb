# shellcheck shell=bash
# Installing what lacks, for scripts/provision: with apt, pacman, dnf or zypper, as root or
# through sudo, saying what and why first. Sourced by scripts/provision, after table.sh and
# archive.sh.

# apt waits this long for another apt or dpkg to finish rather than fail at once.
readonly APT_LOCK_WAIT="DPkg::Lock::Timeout=600"
# What runs a command as root: nothing for root, else sudo.
AS_ROOT=()

clang_major() {
  local v=
  if have clang; then
    v=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  elif have apt-cache; then
    # The "clang" package's candidate, e.g. 1:14.0-55.7~deb12u1.
    v=$(apt-cache policy clang 2>/dev/null \
      | sed -n 's/^ *Candidate: \([0-9]*:\)\{0,1\}\([0-9]*\).*/\2/p')
  fi
  printf '%s' "${v:-14}"
}

# packages_for NEED...: this system's packages for them, each once; on apt only those dpkg lacks
# (a package may be installed and still not give what is looked for, like raylib's helper for
# the build from sources).
packages_for() {
  local need p status
  local -A seen=()
  for need in "$@"; do
    for p in ${PACKAGES_OF[${need}]//@CLANG@/$(clang_major)}; do
      [[ -z "${seen[${p}]:-}" ]] || continue
      seen[${p}]=1
      if [[ "${MANAGER}" == apt ]]; then
        status=$(dpkg-query -W -f='${Status}' "${p}" 2>/dev/null || true)
        [[ "${status}" != "install ok installed" ]] || continue
      fi
      echo "${p}"
    done
  done
}

install_command() {
  case "${MANAGER}" in
    apt)
      echo env DEBIAN_FRONTEND=noninteractive apt-get -o "${APT_LOCK_WAIT}" install -y \
        "$(apt_quiet)" --no-install-recommends
      ;;
    # Arch installs only on up-to-date package databases and system: a fresh one has none.
    pacman) echo pacman -Syu --needed --noconfirm ;;
    dnf) echo dnf install -y ;;
    zypper) echo zypper --non-interactive install ;;
  esac
}

# typed_command PACKAGE...: the short command that installs them, for a person to type as root.
typed_command() {
  case "${MANAGER}" in
    apt) echo "apt-get update && apt-get install --no-install-recommends $*" ;;
    pacman) echo "pacman -Syu --needed $*" ;;
    dnf) echo "dnf install $*" ;;
    zypper) echo "zypper install $*" ;;
  esac
}

# die_without_root WHY PACKAGE...: says why root could not be had, the command to type as root
# instead and what to run then; the script ends with status 1.
die_without_root() {
  printf "%s: error: %s, and installing needs root. Run this, which asks for root's password\n" \
    "${SCRIPT_NAME}" "$1" >&2
  say "(or, logged in as root, what is inside the quotes):"
  shift
  printf "  su -c '%s'\n" "$(typed_command "$@")" >&2
  say "then run $(run_again) again"
  exit 1
}

# get_root PACKAGE...: AS_ROOT becomes what runs the installer as root: nothing for root, or
# sudo when sudo is allowed (it may ask for a password on a terminal; elsewhere it must not need
# one).
get_root() {
  [[ "$(id -u)" != 0 ]] || return 0
  have sudo || die_without_root "this user is not root and there is no sudo" "$@"
  local check=(sudo -n true)
  [[ ! -t 0 ]] || check=(sudo -v)
  "${check[@]}" || die_without_root "sudo was refused" "$@"
  AS_ROOT=(sudo)
}

# on_terminal: whether a person watches this run.
on_terminal() {
  [[ -t 1 || -t 2 ]]
}

# apt_quiet: apt's option for its output: its progress on a terminal, else its errors alone.
apt_quiet() {
  if on_terminal; then
    echo -q=0
  else
    echo -qq
  fi
}

# run_installer COMMAND...: runs it without the lock, which a service that an install starts
# would otherwise keep. On a terminal its own progress shows (what it fetches and installs, and
# how much); elsewhere its output shows only when it fails. Its output is kept in INSTALLER_LOG
# all the same, for what it could not reach.
INSTALLER_LOG=
run_installer() {
  make_scratch
  INSTALLER_LOG="${SCRATCH}/installer.log"
  touch "${INSTALLER_LOG}"
  if on_terminal; then
    "$@" 9>&- 2>&1 | tee -a "${INSTALLER_LOG}" >&2
    return
  fi
  local status=0 before
  before=$(wc -l <"${INSTALLER_LOG}")
  "$@" >>"${INSTALLER_LOG}" 2>&1 9>&- || status=$?
  [[ "${status}" == 0 ]] || tail -n +"$((before + 1))" "${INSTALLER_LOG}" >&2
  return "${status}"
}

# list_lacking NEED...: what they are, one a line, under the line that says why.
list_lacking() {
  local need
  for need in "$@"; do
    printf '  %s\n' "${WHAT_OF[${need}]}" >&2
  done
}

# install MODE NEED...: installs the packages of those needs, saying what and why first.
install() {
  local mode=$1
  shift
  [[ -n "${MANAGER}" ]] || die "missing: $(named "$@"). There is no apt, pacman, dnf or zypper" \
    "here to install them: install them with this system's packages, then run this again."
  local -a packages command
  mapfile -t packages < <(packages_for "$@")
  [[ ${#packages[@]} -gt 0 ]] || return 0
  read -r -a command <<<"$(install_command)"
  say "the ${mode} mode needs what this machine lacks:"
  list_lacking "$@"
  say "installing with ${MANAGER}, as root: ${packages[*]}"
  get_root "${packages[@]}"
  if [[ "${MANAGER}" == apt ]]; then
    # apt ends well when it reached no archive at all; an install then fails for it. Its words
    # are English here, for what it could not reach to be read.
    run_installer "${AS_ROOT[@]}" env LC_ALL=C apt-get -o "${APT_LOCK_WAIT}" update \
      "$(apt_quiet)" || {
      die_if_unreached "${INSTALLER_LOG}"
      die "apt-get update failed; install these packages by hand: ${packages[*]}"
    }
  fi
  run_installer "${AS_ROOT[@]}" "${command[@]}" "${packages[@]}" || {
    die_if_unreached "${INSTALLER_LOG}"
    die "${MANAGER} could not install: ${packages[*]}"
  }
}
