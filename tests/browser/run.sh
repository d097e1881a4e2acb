#!/usr/bin/env bash
# Runs one browser test, or builds the page for them (build SITE_FOLDER), skipping (status 77)
# with the reason where this machine lacks what the page needs: emscripten, node, the page's npm
# packages (npm ci, from the lockfile) or chromium.
# Usage: run.sh build FOLDER | run.sh TEST.js SITE | run.sh TEST.sh [GAME SITE]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

readonly SKIPPED=77

skip() {
  echo "SKIP: $*"
  exit "${SKIPPED}"
}

check_tools() {
  command -v emcc >/dev/null 2>&1 \
    || skip "no emscripten (emcc) here: scripts/provision web installs it"
  command -v node >/dev/null 2>&1 \
    || skip "no node here: scripts/provision web installs it"
  [[ -d "${ROOT}/node_modules/puppeteer-core" && -d "${ROOT}/node_modules/@xterm/xterm" ]] \
    || skip "the page's npm packages are not installed: scripts/provision web runs npm ci"
  command -v chromium >/dev/null 2>&1 \
    || skip "no chromium here: scripts/provision test installs it"
}

main() {
  [[ $# -ge 1 ]] || usage_error "a test and its arguments"
  check_tools
  local test=$1
  shift
  case "${test}" in
    build) exec "${ROOT}/scripts/build-web" "$1" ;;
    *.js) exec node "${ROOT}/tests/browser/${test}" "$1/site" ;;
    package_web_test.sh) exec bash "${ROOT}/tests/browser/${test}" ;;
    *.sh) exec bash "${ROOT}/tests/browser/${test}" "$1" "$2/site" ;;
    *) usage_error "no test '${test}'" ;;
  esac
}

main "$@"
