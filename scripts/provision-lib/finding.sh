# shellcheck shell=bash
# How scripts/provision finds what is there, by what it is (a tool on PATH, a header or library
# where the compiler looks, a check of its own), never by package names. Sourced by
# scripts/provision.

# The compiler CMake will pick, and the folders it searches for headers.
CXX_FOUND=
INCLUDE_DIRS=()

# have COMMAND: whether it is on PATH.
have() {
  command -v "$1" >/dev/null 2>&1
}

# find_compiler: the compiler CMake will pick, and the folders it searches for headers.
find_compiler() {
  CXX_FOUND=
  local c
  for c in ${CXX:-} c++ g++ clang++; do
    if have "${c}"; then
      CXX_FOUND=${c}
      break
    fi
  done
  INCLUDE_DIRS=()
  if [[ -n "${CXX_FOUND}" ]]; then
    mapfile -t INCLUDE_DIRS < <("${CXX_FOUND}" -xc++ -E -v /dev/null -o /dev/null 2>&1 \
      | sed -n '/^#include <...> search starts here:/,/^End of search list/s/^ \(\/.*\)/\1/p')
  fi
  [[ ${#INCLUDE_DIRS[@]} -gt 0 ]] || INCLUDE_DIRS=(/usr/local/include /usr/include)
}

has_header() {
  local d
  for d in "${INCLUDE_DIRS[@]}"; do
    [[ -f "${d}/$1" ]] && return 0
  done
  return 1
}

# has_library NAME: a library the compiler's linker finds (it prints the bare name when it finds
# none).
has_library() {
  [[ -n "${CXX_FOUND}" ]] || return 1
  local f
  f=$("${CXX_FOUND}" -print-file-name="$1" 2>/dev/null) && [[ "${f}" != "$1" && -e "${f}" ]]
}

# has_command A,B...: any of them on PATH.
has_command() {
  local c
  for c in ${1//,/ }; do
    have "${c}" && return 0
  done
  return 1
}

found_compilers() {
  [[ -n "${CXX_FOUND}" ]] && { have "${CC:-cc}" || have gcc || have clang; } \
    && printf 'int main() { if constexpr (true) {} }\n' \
    | "${CXX_FOUND}" -std=c++17 -fsyntax-only -xc++ - 2>/dev/null
}

# links COMPILER FLAG... <SOURCE: whether that compiler builds and links SOURCE with those flags:
# a run-time library is found by using it, wherever this compiler's version keeps it.
links() {
  local compiler=$1 out status=0
  shift
  out=$(mktemp)
  "${compiler}" "$@" -xc++ - -o "${out}" >/dev/null 2>&1 || status=$?
  rm -f "${out}"
  return "${status}"
}

# The AddressSanitizer and UndefinedBehaviorSanitizer run-time libraries, GCC's or clang's.
found_sanitizers() {
  [[ -n "${CXX_FOUND}" ]] \
    && links "${CXX_FOUND}" -fsanitize=address,undefined <<<'int main() { return 0; }'
}

# in_library_folder PATH: PATH is there in one of the system's library folders.
in_library_folder() {
  local d
  for d in /usr/lib /usr/lib64 /usr/lib/*-linux-gnu /usr/local/lib /usr/local/lib64; do
    [[ -e "${d}/$1" ]] && return 0
  done
  return 1
}

found_software_gl() {
  in_library_folder dri/swrast_dri.so
}

# An administrator's tool, outside a user's PATH on Debian.
found_debootstrap() {
  have debootstrap || [[ -x /usr/sbin/debootstrap ]]
}

# libdecor looks for its plugins in its own library folder.
found_libdecor_cairo() {
  in_library_folder libdecor/plugins-1/libdecor-cairo.so
}

# The accessibility bus, which the desktop bus starts when asked.
found_accessibility_bus() {
  [[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]]
}

# The system's own Python, where the distribution's bindings are.
found_pyatspi() {
  /usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1
}

# speech-dispatcher's output that speaks to no sound card, wherever the system keeps its modules.
found_speech_dummy() {
  compgen -G "/usr/lib*/speech-dispatcher-modules/sd_dummy" >/dev/null \
    || compgen -G "/usr/lib*/*/speech-dispatcher-modules/sd_dummy" >/dev/null
}

found_libfuzzer() {
  have clang && have clang++ && links clang++ -fsanitize=fuzzer <<<'#include <cstddef>
#include <cstdint>
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }'
}

# present NEED: whether every check of its "found" holds.
present() {
  local check
  for check in ${FOUND_BY[$1]}; do
    case "${check}" in
      cmd:*) has_command "${check#cmd:}" ;;
      header:*) has_header "${check#header:}" ;;
      library:*) has_library "${check#library:}" ;;
      check:*) "found_${check#check:}" ;;
      *) die "no way to look for $1: ${check}" ;;
    esac || return 1
  done
}
