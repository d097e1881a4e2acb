#!/usr/bin/env bash
# scripts/package makes a Debian package with the right fields and files, lintian finds no error
# in it, the tarball holds the same tree, and the game unpacked from the package shows its menu
# and quits. Made from two copies of the checkout, one under umask 0002 (a login's on Debian 13)
# and one under 0022, the packages and tarballs are the same to the byte. It may install packages
# on this machine: only when asked to (the test command asks).
# Usage: package_test.sh WORK_FOLDER   (where the copies are made and packaged)
set -euo pipefail
# shellcheck source=../lib.sh
source "$(dirname "$0")/../lib.sh"

VERSION=
DEB=
UNPACKED= # the package's tree
# The one reason AppStream may fail the metadata: no home page, which the project has not (a
# packager who has one gives it to CMake, QUORVEL_HOMEPAGE, and the reason goes). AppStream 1.0
# and later fail metadata without one.
readonly NO_HOMEPAGE=url-homepage-missing
# The icons' sizes, in pixels, beside the scalable one.
readonly ICON_SIZES='16 22 24 32 48 64 128 256 512'
# lintian said its AppStream check failed (appstream-metadata-validation-failed): its reason is
# then read from appstreamcli itself.
LINTIAN_APPSTREAM_FAILED=

# field NAME: that field of the package's control file.
field() {
  dpkg-deb -f "${DEB}" "$1"
}

# depends_named_before_t64: Depends with Debian 13's 64-bit time names (libatk1.0-0t64) under
# the names they had before, which are the names the checks use.
depends_named_before_t64() {
  field Depends | sed 's/t64\( \|,\|$\)/\1/g'
}

# listing FOLDER: each file and folder under it with its permissions, sorted.
listing() {
  (cd "$1" && find . -mindepth 1 -printf '%M %p\n' | sort)
}

expect_fields() {
  local name expected dep
  while IFS='|' read -r name expected; do
    [[ "$(field "${name}")" == "${expected}" ]] \
      || fail "${name}: expected '${expected}', got '$(field "${name}")'"
  done <<FIELDS
Package|combat-quorvel
Version|${VERSION}
Architecture|$(dpkg --print-architecture)
Maintainer|Combat Quorvel developers <maintainers@users.noreply.c-seed-6ceae1cc.example>
Section|games
FIELDS
  # The C library comes from dpkg-shlibdeps; GL, and what Wayland takes, from what GLFW opens at
  # run time: in a Wayland session it has no window without them. libdecor only draws a title bar.
  # ATK and its bridge to the accessibility bus come from dpkg-shlibdeps too, through the game's
  # accessibility module; the bus itself is recommended.
  for dep in 'libc6 (>= ' 'libstdc++6' 'libgl1' 'libegl1' 'libwayland-client0 (>= 1.20.0)' \
    'libwayland-cursor0' 'libwayland-egl1' 'libxkbcommon0 (>= 0.5.0)' 'libatk1.0-0 (>= ' \
    'libatk-bridge2.0-0 (>= '; do
    [[ ", $(depends_named_before_t64)" == *", ${dep}"* ]] \
      || fail "Depends lacks ${dep}: $(field Depends)"
  done
  for dep in 'libxrandr2' 'libdecor-0-0' 'libdecor-0-plugin-1-cairo | libdecor-0-plugin-1' \
    'at-spi2-core'; do
    [[ ", $(field Recommends), " == *", ${dep}, "* ]] \
      || fail "Recommends lacks ${dep}: $(field Recommends)"
  done
  [[ "$(field Depends)" != *libdecor* ]] || fail "libdecor is more than recommended"
  [[ "$(field Description | wc -l)" -ge 3 ]] || fail "no long description: $(field Description)"
}

# expect_files: the files, with the permissions Debian wants; the installed tree is the one of
# cmake --install.
expect_files() {
  listing "${UNPACKED}" >"${SCRATCH}/deb.list"
  local line
  for line in '-rwxr-xr-x ./usr/games/combat_quorvel' \
    '-rw-r--r-- ./usr/share/applications/combat-quorvel.desktop' \
    '-rw-r--r-- ./usr/share/doc/combat-quorvel/copyright' \
    '-rw-r--r-- ./usr/share/doc/combat-quorvel/changelog.gz' \
    '-rw-r--r-- ./usr/share/man/man6/combat_quorvel.6.gz'; do
    grep -qxF -- "${line}" "${SCRATCH}/deb.list" || fail "package lacks: ${line}"
  done
  local size
  for size in ${ICON_SIZES}; do
    line="-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/combat-quorvel.png"
    grep -qxF -- "${line}" "${SCRATCH}/deb.list" || fail "package lacks the ${size} pixel icon"
  done
  line='-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/combat-quorvel.svg'
  grep -qxF -- "${line}" "${SCRATCH}/deb.list" || fail "package lacks the scalable icon"
  grep -qx -- '-rw-r--r-- \./usr/lib/[^/]*/combat-quorvel/combat_quorvel_accessibility\.so' \
    "${SCRATCH}/deb.list" || fail "package lacks the accessibility module in its library folder"
  if grep -v -e '^drwxr-xr-x ' -e '^-rw-r--r-- ' -e '^-rwxr-xr-x ./usr/games/' \
    "${SCRATCH}/deb.list"; then
    fail "unexpected permissions (above)"
  fi
  local doc="${UNPACKED}/usr/share/doc/combat-quorvel"
  grep -qx 'Copyright: [0-9]* The Combat Quorvel developers' "${doc}/copyright" \
    || fail "copyright names no holders"
  grep -q 'no licence is granted' "${doc}/copyright" \
    || fail "copyright does not say that no licence is granted"
  zcat "${doc}/changelog.gz" | head -n 1 \
    | grep -qxF "combat-quorvel (${VERSION}) unstable; urgency=medium" \
    || fail "changelog is not for ${VERSION}"
  if file "${UNPACKED}/usr/games/combat_quorvel" "${UNPACKED}"/usr/lib/*/combat-quorvel/*.so \
    | grep -v ', stripped'; then
    fail "the game or its module is not stripped (above)"
  fi
}

# differing_off_edges A B: how many pixels of two pictures of one size differ (by more than 10 %,
# both on white), leaving out those within two pixels of an edge of A's shapes: a scalable
# picture's render smooths its edges where a PNG drawn in code has whole pixels.
differing_off_edges() {
  local a="${SCRATCH}/compare-a.png" b="${SCRATCH}/compare-b.png"
  convert "$1" -background white -flatten "${a}"
  convert "$2" -background white -flatten "${b}"
  compare -fuzz 10% "${a}" "${b}" -compose src -highlight-color white -lowlight-color black \
    "${SCRATCH}/differing.png" 2>/dev/null || true
  convert "${a}" -morphology Edge Square:1 -colorspace gray -threshold 0 \
    -morphology Dilate Square:1 -negate "${SCRATCH}/off-edges.png"
  convert "${SCRATCH}/differing.png" "${SCRATCH}/off-edges.png" -compose multiply -composite \
    -colorspace gray -threshold 50% -format '%[fx:round(mean*w*h)]' info:
}

# expect_icons: each PNG is of its size, and the scalable icon is an SVG that librsvg (what
# desktops draw SVG icons with) renders as the same picture as the PNGs of 256 and 512 pixels.
# Away from the shapes' edges the pictures are alike to the pixel (a shape missing, moved or of
# another colour differs by hundreds); a few pixels are allowed for another renderer's smoothing.
expect_icons() {
  local icons="${UNPACKED}/usr/share/icons/hicolor" size got differing
  for size in ${ICON_SIZES}; do
    got=$(identify -format '%m %wx%h' "${icons}/${size}x${size}/apps/combat-quorvel.png")
    [[ "${got}" == "PNG ${size}x${size}" ]] || fail "the ${size} pixel icon is ${got}"
  done
  command -v rsvg-convert >/dev/null || fail "no rsvg-convert here (scripts/provision test)"
  for size in 256 512; do
    rsvg-convert -w "${size}" -h "${size}" -o "${SCRATCH}/scalable.png" \
      "${icons}/scalable/apps/combat-quorvel.svg" 2>"${SCRATCH}/rsvg.log" \
      || fail "rsvg-convert cannot render the scalable icon" "${SCRATCH}/rsvg.log"
    got=$(identify -format '%m %wx%h' "${SCRATCH}/scalable.png")
    [[ "${got}" == "PNG ${size}x${size}" ]] || fail "the scalable icon rendered as ${got}"
    differing=$(differing_off_edges "${icons}/${size}x${size}/apps/combat-quorvel.png" \
      "${SCRATCH}/scalable.png")
    [[ "${differing}" =~ ^[0-9]+$ ]] || fail "no count of differing pixels: ${differing}"
    ((differing <= size / 16)) \
      || fail "the scalable icon at ${size} pixels differs from the PNG in ${differing} pixels"
  done
}

# appstream_failures REPORT: the tags of what fails AppStream's validation in appstreamcli's
# report (errors and warnings: "W: ID:LINE: TAG", indented under each file's name in a tree's
# report; infos and pedantic notes fail nothing), one a line.
appstream_failures() {
  sed -nE 's/^ *[EW]: [^ ]*: ([a-zA-Z0-9_-]+).*/\1/p' "$1" | sort -u
}

# expect_no_failure_but_homepage WHAT REPORT STATUS: appstreamcli, ending with STATUS, passed the
# metadata, or failed it for the missing homepage alone.
expect_no_failure_but_homepage() {
  local what=$1 report=$2 status=$3 failures
  failures=$(appstream_failures "${report}")
  if [[ "${status}" == 0 ]]; then
    [[ -z "${failures}" ]] || fail "${what} passed the metadata with: ${failures}" "${report}"
  else
    [[ "${failures}" == "${NO_HOMEPAGE}" ]] \
      || fail "${what} failed the metadata for more than ${NO_HOMEPAGE}" "${report}"
  fi
}

# expect_desktop_files: the desktop entry and the software centre's metadata, valid, for this
# version, and for the desktop entry installed.
expect_desktop_files() {
  local entry="${UNPACKED}/usr/share/applications/combat-quorvel.desktop" exec_command
  desktop-file-validate "${entry}" || fail "desktop entry is not valid"
  exec_command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "${entry}")
  [[ -x "${UNPACKED}/usr/games/${exec_command}" ]] \
    || fail "Exec=${exec_command} is not the game in /usr/games"

  local metainfo id launcher
  metainfo=$(find "${UNPACKED}/usr/share/metainfo" -name '*.metainfo.xml')
  [[ "$(wc -l <<<"${metainfo}")" == 1 ]] || fail "not one metainfo file: ${metainfo}"
  id=$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "${metainfo}")
  [[ "$(basename "${metainfo}")" == "${id}.metainfo.xml" ]] \
    || fail "metainfo file not named after its id ${id}"
  # Every check of the validator, pedantic ones too.
  local status=0
  appstreamcli validate --pedantic --no-net "${metainfo}" >"${SCRATCH}/appstream.log" 2>&1 \
    || status=$?
  expect_no_failure_but_homepage "appstreamcli validate" "${SCRATCH}/appstream.log" "${status}"
  if [[ -n "${LINTIAN_APPSTREAM_FAILED}" ]]; then
    # lintian's tag gives no reason: the reason is in the report of the command lintian ran, on
    # the package's tree.
    status=0
    appstreamcli validate-tree --no-net "${UNPACKED}" >"${SCRATCH}/appstream-tree.log" 2>&1 \
      || status=$?
    [[ "${status}" != 0 ]] \
      || fail "lintian's AppStream check failed where appstreamcli validate-tree passes"
    expect_no_failure_but_homepage "lintian (appstreamcli validate-tree)" \
      "${SCRATCH}/appstream-tree.log" "${status}"
  fi
  grep -qF "<release version=\"${VERSION}\" " "${metainfo}" \
    || fail "metainfo has no release ${VERSION}"
  # What AppStream 1.0 asks for besides: who made it, the release's notes, and colours for both
  # schemes of a software centre.
  grep -qE '^  <developer id="[a-z0-9_.-]+">$' "${metainfo}" || fail "metainfo names no developer"
  sed -n "/<release version=\"${VERSION}\" /,/<\/release>/p" "${metainfo}" \
    | grep -q '<description>' || fail "the release ${VERSION} has no notes"
  local scheme
  for scheme in light dark; do
    grep -qE "<color type=\"primary\" scheme_preference=\"${scheme}\">#[0-9a-f]{6}</color>" \
      "${metainfo}" || fail "metainfo has no primary colour for the ${scheme} scheme"
  done
  launcher=$(sed -n 's|^ *<launchable type="desktop-id">\(.*\)</launchable>$|\1|p' "${metainfo}")
  [[ -f "${UNPACKED}/usr/share/applications/${launcher}" ]] \
    || fail "metainfo's launcher ${launcher} is not installed"
}

# expect_manual_page: this version's, and it says every option of --help.
expect_manual_page() {
  local man_page option
  man_page=$(zcat "${UNPACKED}/usr/share/man/man6/combat_quorvel.6.gz")
  grep -q "^\.TH COMBAT_QUORVEL 6 .*\"Combat Quorvel ${VERSION}\"" <<<"${man_page}" \
    || fail "manual page is not for ${VERSION}"
  while read -r option; do
    grep -qF -- "${option//-/\\-}" <<<"${man_page}" || fail "manual page lacks ${option}"
  done < <(grep -oE -- '(^| )--?[a-zA-Z]+' "${ROOT}/tests/e2e/help.txt" | tr -d ' ')
}

# expect_tarball TARBALL: the same tree in one folder named after it, file for file.
expect_tarball() {
  local unpacked="${SCRATCH}/tar" top
  mkdir "${unpacked}"
  tar -xzf "$1" -C "${unpacked}"
  top="${unpacked}/$(basename "$1" .tar.gz)"
  [[ "$(ls "${unpacked}")" == "$(basename "${top}")" ]] \
    || fail "tarball's top level: $(ls "${unpacked}")"
  listing "${top}" | diff -u "${SCRATCH}/deb.list" - \
    || fail "tarball's tree differs from the package's"
  # Owned by root, as the package's files are, whoever made them.
  if tar -tvzf "$1" | awk '$2 != "root/root"' | grep .; then
    fail "tarball has files of another owner than root (above)"
  fi
  if dpkg-deb -c "${DEB}" | awk '$2 != "root/root"' | grep .; then
    fail "package has files of another owner than root (above)"
  fi
  diff -r "${UNPACKED}" "${top}" || fail "tarball's files differ from the package's"
}

# package_copy MASK WORK: a copy of the checkout made under that umask in WORK/umask-MASK, packaged
# into its own build folder (build-package) under the same umask; scripts/package's output in
# WORK/umask-MASK.log.
package_copy() {
  local mask=$1 copy="$2/umask-$1"
  rm -rf "${copy}"
  (umask "${mask}" && copy_checkout "${ROOT}" "${copy}" && "${copy}/scripts/package") \
    >"${copy}.log" 2>&1 || fail "scripts/package under umask ${mask}" "${copy}.log"
}

# expect_same_packages A B: the two build folders hold the same package and tarball, byte for
# byte; else the first listing that differs.
expect_same_packages() {
  local file
  for file in "${DEB}" "${DEB%.deb}.tar.gz"; do
    file=$(basename "${file}")
    cmp -s "$1/${file}" "$2/${file}" && continue
    if [[ "${file}" == *.deb ]]; then
      diff -u <(dpkg-deb -c "$1/${file}") <(dpkg-deb -c "$2/${file}") || true
    else
      diff -u <(tar -tvzf "$1/${file}") <(tar -tvzf "$2/${file}") || true
    fi
    fail "${file} differs between umask 0002 and 0022 (listings above, if they differ)"
  done
}

main() {
  only_if_may_install
  [[ $# == 1 ]] || usage_error "one work folder"
  local work=$1 dir log
  make_scratch
  mkdir -p "${work}"
  package_copy 0002 "${work}"
  package_copy 0022 "${work}"
  # The checks below read the package of 0002, whose folders a umask would make group-writable.
  dir="${work}/umask-0002/build-package"
  log="${work}/umask-0002.log"
  # lintian finds nothing, but where AppStream 1.0 fails the metadata for its missing homepage
  # (Debian 13 on): then lintian's one warning says its AppStream check failed, and
  # expect_desktop_files makes sure that it failed for that reason alone.
  local tag="W: combat-quorvel: appstream-metadata-validation-failed "
  if grep -q "^${tag}" "${log}"; then
    LINTIAN_APPSTREAM_FAILED=1
    grep -qx 'package: lintian: no errors, 1 warnings' "${log}" \
      || fail "lintian did not run, or complained" "${log}"
  else
    grep -qx 'package: lintian: no errors, 0 warnings' "${log}" \
      || fail "lintian did not run, or complained" "${log}"
  fi
  ! grep '^[EW]: ' "${log}" | grep -qv "^${tag}" \
    || fail "lintian: $(grep '^[EW]: ' "${log}")"

  VERSION=$(sed -n 's/^project(combat_quorvel VERSION \([^ ]*\) .*/\1/p' "${ROOT}/CMakeLists.txt")
  local name f
  name="combat-quorvel_${VERSION}_$(dpkg --print-architecture)"
  DEB="${dir}/${name}.deb"
  for f in "${DEB}" "${dir}/${name}.tar.gz"; do
    grep -qxF "package: wrote ${f}" "${log}" || fail "scripts/package did not say it wrote ${f}"
  done
  expect_same_packages "${dir}" "${work}/umask-0022/build-package"

  expect_fields
  UNPACKED="${SCRATCH}/deb"
  dpkg-deb -x "${DEB}" "${UNPACKED}"
  expect_files
  expect_icons
  expect_desktop_files
  expect_manual_page
  expect_tarball "${dir}/${name}.tar.gz"

  # Everything it links is found, and started from elsewhere the unpacked game shows its menu
  # and quits, as the built one does.
  local game="${UNPACKED}/usr/games/combat_quorvel"
  if ldd "${game}" | grep 'not found'; then
    fail "unresolved libraries"
  fi
  (cd "${SCRATCH}" && bash "${ROOT}/tests/e2e/x11/menu_test.sh" "${game}") \
    || fail "the unpacked game's menu"
  echo "package: ok"
}

main "$@"
