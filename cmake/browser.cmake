# The game for a browser tab (scripts/build-web, with emscripten): the game's modules as they are,
# with the browser's room of the platform in place of the console's and the window's, linked to
# raylib's web platform, and the page around it in QUORVEL_WEB_SITE.
set(QUORVEL_WEB_RAYLIB "" CACHE PATH "raylib's web platform, installed (scripts/build-web)")
set(QUORVEL_WEB_SITE "${PROJECT_BINARY_DIR}/site" CACHE PATH "Where the page is put together")
# Named by its path: emscripten's toolchain looks for libraries in its own root alone.
set(QUORVEL_WEB_RAYLIB_LIBRARY "${QUORVEL_WEB_RAYLIB}/lib/libraylib.a")
if(NOT EXISTS "${QUORVEL_WEB_RAYLIB_LIBRARY}")
  message(FATAL_ERROR "No raylib for the web in ${QUORVEL_WEB_RAYLIB}: scripts/build-web builds it")
endif()

add_executable(combat_quorvel
  src/main.cpp
  ${QUORVEL_GAME_SOURCES}
  src/platform/console/reader_buffer.cpp
  src/platform/window/layout_view.cpp
  src/platform/browser/browser_desktop.cpp
  src/platform/browser/browser_output.cpp
  src/platform/browser/browser_reader.cpp
  src/platform/browser/page.cpp
  src/platform/browser/random_device.cpp)
target_include_directories(combat_quorvel PRIVATE src "${QUORVEL_WEB_RAYLIB}/include")
target_link_libraries(combat_quorvel PRIVATE "${QUORVEL_WEB_RAYLIB_LIBRARY}" quorvel_flags)

# Older emscriptens' GLFW lacks two calls of raylib's: the game brings them.
include(CheckSymbolExists)
set(CMAKE_REQUIRED_FLAGS "-sUSE_GLFW=3")
check_symbol_exists(glfwSetWindowContentScaleCallback GLFW/glfw3.h QUORVEL_GLFW_COMPLETE)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT QUORVEL_GLFW_COMPLETE)
  enable_language(C)
  target_sources(combat_quorvel PRIVATE src/platform/browser/glfw_missing.c)
endif()

# The fight's reads await the page (ASYNCIFY): the page runs while the game waits, and nothing
# runs while nothing happens. Memory grows with a long paste.
target_link_options(combat_quorvel PRIVATE
  -sUSE_GLFW=3 -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=[]
)
set_target_properties(combat_quorvel PROPERTIES SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY "${QUORVEL_WEB_SITE}")

# The page's own files, and xterm.js from the lockfile's npm packages: the page loads nothing from
# elsewhere.
set(QUORVEL_WEB_FILES index.html page.css page.js terminal.js)
set(QUORVEL_WEB_COPIES)
foreach(file IN LISTS QUORVEL_WEB_FILES)
  add_custom_command(OUTPUT "${QUORVEL_WEB_SITE}/${file}"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/web/${file}" "${QUORVEL_WEB_SITE}/${file}"
    DEPENDS "${PROJECT_SOURCE_DIR}/web/${file}" VERBATIM)
  list(APPEND QUORVEL_WEB_COPIES "${QUORVEL_WEB_SITE}/${file}")
endforeach()
set(QUORVEL_XTERM "${PROJECT_SOURCE_DIR}/node_modules/@xterm/xterm")
# xterm.js's licence goes with it.
foreach(file lib/xterm.js css/xterm.css LICENSE)
  get_filename_component(name "${file}" NAME)
  if(name STREQUAL "LICENSE")
    set(name xterm-LICENSE.txt)
  endif()
  add_custom_command(OUTPUT "${QUORVEL_WEB_SITE}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${QUORVEL_XTERM}/${file}" "${QUORVEL_WEB_SITE}/${name}"
    DEPENDS "${QUORVEL_XTERM}/${file}" VERBATIM)
  list(APPEND QUORVEL_WEB_COPIES "${QUORVEL_WEB_SITE}/${name}")
endforeach()
add_custom_target(page ALL DEPENDS ${QUORVEL_WEB_COPIES})

# What bench/web.js measures the page against: a bare raylib web program, in bare/.
add_executable(bare_page bench/bare_page.cpp)
target_include_directories(bare_page PRIVATE "${QUORVEL_WEB_RAYLIB}/include")
target_link_libraries(bare_page PRIVATE "${QUORVEL_WEB_RAYLIB_LIBRARY}" quorvel_flags)
if(NOT QUORVEL_GLFW_COMPLETE)
  target_sources(bare_page PRIVATE src/platform/browser/glfw_missing.c)
  target_include_directories(bare_page PRIVATE src)
endif()
target_link_options(bare_page PRIVATE -sUSE_GLFW=3 -sASYNCIFY -sALLOW_MEMORY_GROWTH=1
                    -sENVIRONMENT=web)
set_target_properties(bare_page PROPERTIES SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bare")
configure_file(bench/bare_page.html "${PROJECT_BINARY_DIR}/bare/index.html" COPYONLY)
