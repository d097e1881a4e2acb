# shellcheck shell=bash
# raylib for scripts/provision: an installed one of 5.5 or newer, else the game's own, built
# from Debian's sources into .deps. Sourced by scripts/provision, after finding.sh.

# The installed raylib's version, and how it was found.
RAYLIB_FOUND_AS=
RAYLIB_VERSION=

# raylib_version_in FILE: the version that a CMake package's version file gives.
raylib_version_in() {
  sed -n 's/^ *set *( *PACKAGE_VERSION *"\{0,1\}\([0-9][0-9.]*\).*/\1/p' "$1" | head -n 1
}

# installed_raylib: raylib as cmake/raylib.cmake looks for it, an installed CMake package, then a
# pkg-config file.
installed_raylib() {
  RAYLIB_FOUND_AS=
  local p d f v
  local -a prefixes
  IFS=: read -r -a prefixes <<<"${CMAKE_PREFIX_PATH:-}"
  # shellcheck disable=SC2206 # a list of folders, split on blanks
  prefixes+=(${QUORVEL_PREFIXES:-/usr/local /usr})
  for p in "${prefixes[@]}"; do
    [[ -n "${p}" && "${p}" != "${PREFIX}" ]] || continue
    for d in "${p}"/lib/cmake/raylib* "${p}"/lib64/cmake/raylib* \
      "${p}"/lib/*-linux-gnu/cmake/raylib* "${p}"/share/cmake/raylib* \
      "${p}"/share/raylib*/cmake; do
      for f in "${d}"/raylib-config-version.cmake "${d}"/raylibConfigVersion.cmake; do
        [[ -f "${f}" ]] || continue
        v=$(raylib_version_in "${f}")
        if [[ -n "${v}" ]] && printf '5.5\n%s\n' "${v}" | sort -V -C; then
          RAYLIB_FOUND_AS="CMake package"
          RAYLIB_VERSION=${v}
          return 0
        fi
      done
    done
  done
  if have pkg-config && pkg-config --exists 'raylib >= 5.5' 2>/dev/null; then
    RAYLIB_FOUND_AS="pkg-config file"
    RAYLIB_VERSION=$(pkg-config --modversion raylib)
    return 0
  fi
  return 1
}

# The one built into .deps counts as there; scripts/build-raylib checks and repairs it later.
found_raylib() {
  installed_raylib || [[ -f "${PREFIX}/.built" ]]
}

# tidy_deps: .deps keeps the upstream tarballs (the shared-raylib tests build from them too) and
# the prefix; Debian's packaging of the sources, unpacked trees and apt's files of earlier
# provisionings go.
tidy_deps() {
  rm -rf "${DEPS}/apt" "${DEPS}/build" "${DEPS}/src/raylib" "${DEPS}/src/glfw3"
  find "${DEPS}/src" -maxdepth 1 -type f ! -name '*.orig.tar.*' -delete
}

provide_raylib() {
  if installed_raylib; then
    say "using the installed raylib ${RAYLIB_VERSION} (${RAYLIB_FOUND_AS})"
    return
  fi
  "${ROOT}/scripts/fetch-raylib-sources"
  tidy_deps
  "${ROOT}/scripts/build-raylib" static "${PREFIX}"
}
