# What the shell tests share beyond the scripts' own library: failing with what explains the
# failure, skipping, the guard of the tests that may install packages, and a copy of the checkout.
# Sourced: source "$(dirname "$0")/../lib.sh"
# shellcheck shell=bash

[[ -z "${QUORVEL_TESTS_LIB_LOADED:-}" ]] || return 0
QUORVEL_TESTS_LIB_LOADED=1

# shellcheck source=scripts/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/lib.sh"

_SHOWN_ON_FAILURE=()
_DESCRIBED_ON_FAILURE=()

# show_on_failure LABEL FILE: a failure from now on shows that file under LABEL, if it is not
# empty then.
show_on_failure() {
  _SHOWN_ON_FAILURE+=("$1" "$2")
}

# describe_on_failure LABEL COMMAND: a failure from now on shows what COMMAND (one word: a
# function, say) prints then, under LABEL: what no file kept, such as the windows on a screen.
describe_on_failure() {
  _DESCRIBED_ON_FAILURE+=("$1" "$2")
}

# fail MESSAGE [LOG]: names what failed, shows LOG, the files of show_on_failure and what
# describe_on_failure's commands print, and ends the test with status 1.
fail() {
  echo "FAIL: $1" >&2
  [[ -z "${2:-}" ]] || cat "$2" >&2
  local i
  for ((i = 0; i < ${#_SHOWN_ON_FAILURE[@]}; i += 2)); do
    if [[ -s "${_SHOWN_ON_FAILURE[i + 1]}" ]]; then
      echo "--- ${_SHOWN_ON_FAILURE[i]}:" >&2
      cat "${_SHOWN_ON_FAILURE[i + 1]}" >&2
    fi
  done
  for ((i = 0; i < ${#_DESCRIBED_ON_FAILURE[@]}; i += 2)); do
    echo "--- ${_DESCRIBED_ON_FAILURE[i]}:" >&2
    "${_DESCRIBED_ON_FAILURE[i + 1]}" >&2 || true
  done
  exit 1
}

# skip REASON: ends the test as skipped, the status that ctest is told means so.
skip() {
  echo "SKIP: $*"
  exit 77
}

# skip_without PROGRAM...: ends the test as skipped where one of those programs is not installed.
skip_without() {
  local program
  for program in "$@"; do
    command -v "${program}" >/dev/null || skip "${program} is not installed"
  done
}

# only_if_may_install: a test that may install packages on this machine runs only when asked
# to (the test command asks); otherwise it is skipped.
only_if_may_install() {
  [[ "${QUORVEL_MAY_INSTALL:-}" == 1 ]] \
    || skip "it may install packages (QUORVEL_MAY_INSTALL=1 runs it)"
}

# copy_checkout FROM TO: the checkout's files, as a clone made under the current umask has them
# (changes not yet committed included), and the raylib that provisioning built, when there is
# one. git gives a clone's files 0666 or, executable, 0777, and its folders 0777, less the umask.
copy_checkout() {
  local from=$1 to=$2 mask
  mkdir -p "${to}"
  git -C "${from}" ls-files -z --cached --others --exclude-standard \
    | (cd "${from}" && xargs -0 cp --parents -t "${to}")
  mask=$(umask)
  find "${to}" -type d -exec chmod "$(printf '%o' $((0777 & ~mask)))" {} +
  find "${to}" -type f -perm /111 -exec chmod "$(printf '%o' $((0777 & ~mask)))" {} +
  find "${to}" -type f ! -perm /111 -exec chmod "$(printf '%o' $((0666 & ~mask)))" {} +
  if [[ -f "${from}/.deps/prefix/.built" ]]; then
    mkdir -p "${to}/.deps"
    cp -a "${from}/.deps/prefix" "${to}/.deps/"
  fi
}
