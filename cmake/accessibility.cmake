# The accessibility module: the window on the desktop's accessibility bus, built apart from the
# game and linked to ATK, its AT-SPI bridge and GLib, so that the game itself starts where they are
# missing. The game loads it (accessibility_loader.cpp) from beside itself in the build folder, or
# from ${CMAKE_INSTALL_LIBDIR}/combat-quorvel once installed, found through the path from the
# game's folder to there: the same from whatever prefix the install is moved to.
include(cmake/atk.cmake)
add_library(combat_quorvel_accessibility MODULE
  src/platform/window/accessibility/accessibility.cpp
  src/platform/window/accessibility/accessibility_listeners.cpp
  src/platform/window/accessibility/accessibility_module.cpp
  src/platform/window/accessibility/accessibility_news.cpp
  src/platform/window/accessibility/accessibility_probe.cpp
  src/platform/window/accessibility/accessibility_sleep.cpp
  src/platform/window/accessibility/accessible_extents.cpp
  src/platform/window/accessibility/accessible_nodes.cpp
  src/platform/window/accessibility/accessible_values.cpp
  src/platform/window/accessibility/panel_news.cpp)
# Beside the game. Only the table's function is exported: the module's calls bind to its own code.
set_target_properties(combat_quorvel_accessibility PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                      VISIBILITY_INLINES_HIDDEN ON LIBRARY_OUTPUT_DIRECTORY
                      $<TARGET_FILE_DIR:combat_quorvel>)
# raylib's header alone, for its plain records: the module calls nothing of raylib's.
target_include_directories(combat_quorvel_accessibility PRIVATE src
  $<TARGET_PROPERTY:quorvel::raylib,INTERFACE_INCLUDE_DIRECTORIES>)
# The sanitizers' checks, but not the fuzzer's coverage: the fuzzer never loads it.
target_link_libraries(combat_quorvel_accessibility PRIVATE quorvel_atk quorvel_warnings
                      quorvel_sanitizers)

set(QUORVEL_ACCESSIBILITY_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/${QUORVEL_PACKAGE})
# Read, not run: a library's file takes no execute bit in Debian's packages.
install(TARGETS combat_quorvel_accessibility LIBRARY DESTINATION ${QUORVEL_ACCESSIBILITY_INSTALL_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RELATIVE_PATH QUORVEL_ACCESSIBILITY_RELATIVE_DIR "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_LIBDIR}/${QUORVEL_PACKAGE}")
set_property(SOURCE src/platform/window/accessibility/accessibility_loader.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS QUORVEL_ACCESSIBILITY_MODULE_DIR="${QUORVEL_ACCESSIBILITY_RELATIVE_DIR}")
