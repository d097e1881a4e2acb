# The compiler's flags for the project's own targets, as INTERFACE libraries that each of them links
# (through quorvel_flags) rather than options of every target in the folder: a project that builds
# the game inside its own gets none of them on its targets.

add_library(quorvel_warnings INTERFACE)
target_compile_options(quorvel_warnings INTERFACE -Wall -Wextra -Wpedantic)

# AddressSanitizer and UndefinedBehaviorSanitizer, in every object and every link.
add_library(quorvel_sanitizers INTERFACE)
if(QUORVEL_SANITIZE)
  target_compile_options(quorvel_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(quorvel_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# Coverage for libFuzzer in every object; only the fuzz target links its main.
add_library(quorvel_fuzz_coverage INTERFACE)
if(QUORVEL_FUZZ)
  target_compile_options(quorvel_fuzz_coverage INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_library(quorvel_flags INTERFACE)
target_link_libraries(quorvel_flags INTERFACE quorvel_warnings quorvel_sanitizers quorvel_fuzz_coverage)
