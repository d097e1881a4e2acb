#!/usr/bin/env bash
# A checkout under a path full of characters that mean something to a shell, a regular expression
# or a glob configures twice and builds, with scripts/build given an absolute build folder outside
# it; the game built there shows its menu.
# Usage: paths_test.sh WORK_FOLDER
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

main() {
  [[ $# == 1 ]] || usage_error "one work folder"
  local out=$1 checkout build
  rm -rf "${out}"
  checkout="${out}/x (copy) c++ br[a]ck \$HOME *?/checkout"
  build="${out}/game (build) [1]"
  copy_checkout "${ROOT}" "${checkout}"

  # The first configure finds raylib; the second meets what the first cached.
  local configure
  for configure in first second; do
    "${checkout}/scripts/build" "${build}" -DBUILD_TESTING=ON >"${out}/${configure}.log" 2>&1 \
      || fail "the ${configure} configure and build" "${out}/${configure}.log"
  done
  [[ -x "${build}/combat_quorvel" ]] || fail "no game in the absolute build folder"
  [[ ! -e "${checkout}${build}" ]] \
    || fail "scripts/build made the absolute folder inside the checkout"
  # Every test was found: the window tests, and each end-to-end script (they are listed by name,
  # and one left out of the list would never run).
  local listed script name
  listed=$(ctest --test-dir "${build}" -N)
  grep -q ' window_tests$' <<<"${listed}" || fail "no window tests in the build: ${listed}"
  for script in "${checkout}"/tests/e2e/*_test.sh "${checkout}"/tests/e2e/*/*_test.sh; do
    script=${script#"${checkout}/"}
    name=${script#tests/e2e/}
    name=${name%_test.sh}
    grep -q " e2e_${name//\//_}\$" <<<"${listed}" \
      || fail "${script} is not in tests/CMakeLists.txt"
  done
  bash "${ROOT}/tests/e2e/x11/menu_test.sh" "${build}/combat_quorvel"
  echo "paths: ok"
}

main "$@"
