# The rules of a fight are written once, in data/rules.txt: up to its line "--", the short rules
# that --help prints; after it, the finer points that the manual page adds. The help's header and
# the manual page's rules are made from it here, and CMake configures again when it changes.
set(QUORVEL_RULES_FILE "${PROJECT_SOURCE_DIR}/data/rules.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${QUORVEL_RULES_FILE}")
file(READ "${QUORVEL_RULES_FILE}" rules)
string(FIND "${rules}" "\n--\n" split)
if(split EQUAL -1)
  message(FATAL_ERROR "${QUORVEL_RULES_FILE} has no line \"--\" after the rules that --help prints")
endif()
math(EXPR short_length "${split} + 1")
math(EXPR more_start "${split} + 4")
string(SUBSTRING "${rules}" 0 ${short_length} rules_short)
string(SUBSTRING "${rules}" ${more_start} -1 rules_more)

# The help's text goes into a raw string literal, which takes any text but its own delimiter.
string(FIND "${rules_short}" ")rules\"" delimiter)
if(NOT delimiter EQUAL -1)
  message(FATAL_ERROR "${QUORVEL_RULES_FILE} holds )rules\", which ends the help's literal")
endif()
set(QUORVEL_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")
file(CONFIGURE OUTPUT "${QUORVEL_GENERATED_DIR}/rules_text.h" @ONLY CONTENT
"// Made by the build from data/rules.txt: edit that file, not this one.
#pragma once

// The short rules of a fight, as --help prints them.
inline constexpr const char* rules_text = R\"rules(@rules_short@)rules\";
")

# quorvel_roff(TEXT BLANK OUT): TEXT as roff input, printed as written: a backslash stays a
# backslash, a line that starts with a dot or an apostrophe stays text, and an empty line becomes
# the request BLANK.
function(quorvel_roff text blank out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REPLACE "\n\n" "\n${blank}\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The manual page shows the short rules as --help lays them out, then the finer points as
# paragraphs.
quorvel_roff("${rules_short}" ".sp" roff_short)
quorvel_roff("${rules_more}" ".PP" roff_more)
string(STRIP "${roff_short}" roff_short)
string(STRIP "${roff_more}" roff_more)
set(QUORVEL_RULES_ROFF ".nf\n${roff_short}\n.fi\n.PP\n${roff_more}")
