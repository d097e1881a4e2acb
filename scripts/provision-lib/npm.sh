# shellcheck shell=bash
# The npm packages of the page and its tests, as the committed lockfile pins them, into
# node_modules: installed with npm ci, which downloads no browser (puppeteer-core drives the
# system's chromium). Sourced by scripts/provision.

readonly NPM_STAMP="${ROOT}/node_modules/.quorvel-lock"

# Installed already, from this lockfile: the stamp holds the lockfile's hash.
npm_packages_current() {
  [[ -f "${NPM_STAMP}" && "$(cat "${NPM_STAMP}")" == "$(sha256sum <"${ROOT}/package-lock.json")" ]]
}

# A copy of the scripts alone, without the page's lockfile, has none to install.
provide_npm_packages() {
  [[ -f "${ROOT}/package-lock.json" ]] || return 0
  npm_packages_current && return 0
  say "installing the page's npm packages (npm ci)"
  (cd "${ROOT}" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null) \
    || die "npm ci failed in ${ROOT}"
  sha256sum <"${ROOT}/package-lock.json" >"${NPM_STAMP}"
}
