#!/usr/bin/env bash
# scripts/package web makes the same .zip from two clones of one commit, in two places: index.html
# at its top, with the game, the page and xterm.js beside it.
# Usage: package_web_test.sh
set -euo pipefail
source "$(dirname "$0")/../lib.sh"

# clone FOLDER: the checkout's commit, with what provisioning would fetch already there (the
# page's npm packages and raylib's source), so that nothing is downloaded.
clone() {
  git clone -q "${ROOT}" "$1"
  cp -r "${ROOT}/node_modules" "$1/"
  mkdir -p "$1/.deps/src"
  cp "${ROOT}"/.deps/src/raylib_*.orig.tar.* "$1/.deps/src/"
}

main() {
  make_scratch
  local one="${SCRATCH}/one" two="${SCRATCH}/elsewhere/two" zips=()
  clone "${one}"
  clone "${two}"
  local clone
  for clone in "${one}" "${two}"; do
    "${clone}/scripts/package" web >"${SCRATCH}/package.log" 2>&1 \
      || fail "scripts/package web in ${clone}" "${SCRATCH}/package.log"
  done
  zips=("${one}"/build-web-package/*.zip "${two}"/build-web-package/*.zip)
  cmp -s "${zips[0]}" "${zips[1]}" || fail "the two clones' .zip files differ"
  local listed
  listed=$(python3 -c 'import sys, zipfile
print(" ".join(zipfile.ZipFile(sys.argv[1]).namelist()))' "${zips[0]}")
  [[ "${listed}" == "combat_quorvel.js combat_quorvel.wasm index.html page.css page.js"* ]] \
    || fail "the .zip holds: ${listed}"
  [[ " ${listed} " == *" xterm.js "* && " ${listed} " == *" xterm-LICENSE.txt "* ]] \
    || fail "the .zip lacks xterm.js or its licence: ${listed}"
  echo "package web: the same $(wc -c <"${zips[0]}") bytes from two clones"
}

main "$@"
