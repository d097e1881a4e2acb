# Finds raylib >= 5.5 and exposes it as quorvel::raylib.
# Order: an installed raylib (CMake package, then pkg-config); then the one scripts/provision
# builds from Debian's sources into .deps/prefix. A static raylib whose GLFW is a library of its
# own gets that GLFW linked too, however raylib was found.
# Sets QUORVEL_GLFW_IN_GAME when GLFW's code ends up in the game's executable (packaging needs it),
# and QUORVEL_GLFW_AT_RUN_TIME when the game looks GLFW up among the libraries loaded.
set(QUORVEL_DEPS_PREFIX "${PROJECT_SOURCE_DIR}/.deps/prefix")

add_library(quorvel::raylib INTERFACE IMPORTED)
include(CheckCXXSourceCompiles)

# quorvel_path_under(PATH FOLDER OUT): whether PATH is FOLDER or lies in it. Compared as strings:
# a checkout's path may hold characters that mean something to a regular expression.
function(quorvel_path_under path folder out)
  string(FIND "${path}/" "${folder}/" at)
  if(at EQUAL 0)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# quorvel_links(PROGRAM OUT): whether PROGRAM links against quorvel::raylib as it stands. Checked
# afresh at every configure, since the raylib found may change between two.
function(quorvel_links program out)
  unset(${out} CACHE)
  set(CMAKE_REQUIRED_LIBRARIES quorvel::raylib)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("${program}" ${out})
  set(${out} ${${out}} PARENT_SCOPE)
endfunction()

# quorvel_static(OUT TYPE LIBRARIES...): whether a library found is static: a CMake target of
# type STATIC_LIBRARY, or a pkg-config package whose libraries are archives.
function(quorvel_static out type)
  set(${out} FALSE PARENT_SCOPE)
  if(type STREQUAL "STATIC_LIBRARY")
    set(${out} TRUE PARENT_SCOPE)
  endif()
  foreach(library ${ARGN})
    if(library MATCHES "\\.a$")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# quorvel_find_glfw(PREFIX): the GLFW installed with raylib, as a CMake package or a pkg-config
# file, linked to quorvel::raylib. Sets QUORVEL_GLFW_STATIC.
function(quorvel_find_glfw prefix)
  if(TARGET quorvel_deps_glfw)
    target_link_libraries(quorvel::raylib INTERFACE quorvel_deps_glfw)
    set(QUORVEL_GLFW_STATIC TRUE PARENT_SCOPE)
    return()
  endif()
  find_package(glfw3 3.4 QUIET HINTS "${prefix}")
  if(glfw3_FOUND)
    get_target_property(type glfw TYPE)
    quorvel_static(static "${type}")
    target_link_libraries(quorvel::raylib INTERFACE glfw)
  else()
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
      pkg_check_modules(GLFW_PC QUIET IMPORTED_TARGET glfw3>=3.4)
    endif()
    if(NOT GLFW_PC_FOUND)
      message(FATAL_ERROR "raylib is a static library without GLFW, and GLFW 3.4 or newer was not "
                          "found (neither its CMake package nor its pkg-config file)")
    endif()
    quorvel_static(static "" ${GLFW_PC_LINK_LIBRARIES})
    target_link_libraries(quorvel::raylib INTERFACE PkgConfig::GLFW_PC)
  endif()
  set(QUORVEL_GLFW_STATIC ${static} PARENT_SCOPE)
endfunction()

# quorvel_complete_static_raylib(PREFIX PROGRAM): a static raylib with an external GLFW leaves
# GLFW out of its link interface (its pkg-config file names GLFW as private only, and X11 not at
# all): link GLFW, what GLFW needs (it loads X11 and GL itself at run time), and X11 when raylib
# still lacks it, until PROGRAM links. Sets QUORVEL_GLFW_STATIC.
function(quorvel_complete_static_raylib prefix program)
  quorvel_find_glfw("${prefix}")
  find_package(Threads REQUIRED)
  target_link_libraries(quorvel::raylib INTERFACE Threads::Threads ${CMAKE_DL_LIBS} m)
  quorvel_links("${program}" QUORVEL_RAYLIB_LINKS_WITH_GLFW)
  if(NOT QUORVEL_RAYLIB_LINKS_WITH_GLFW)
    find_package(X11 REQUIRED)
    target_link_libraries(quorvel::raylib INTERFACE X11::X11)
    quorvel_links("${program}" QUORVEL_RAYLIB_LINKS_WITH_X11)
    if(NOT QUORVEL_RAYLIB_LINKS_WITH_X11)
      message(FATAL_ERROR "raylib does not link, even with GLFW and X11 beside it")
    endif()
  endif()
  set(QUORVEL_GLFW_STATIC ${QUORVEL_GLFW_STATIC} PARENT_SCOPE)
endfunction()

# quorvel_use_raylib(TARGET PREFIX HOW STATIC VERSION): links the raylib found, and GLFW with it
# when it needs one.
#
# The game hooks into raylib's GLFW (quick clicks, close requests during a fight), so it must
# reach the very GLFW that raylib uses. A raylib that links GLFW in, or shows GLFW's functions,
# gives them at link time; otherwise (a shared raylib with a shared GLFW) the game looks them up
# among the libraries loaded at run time. Linking another GLFW there could give a second GLFW.
function(quorvel_use_raylib target prefix how static version)
  quorvel_path_under("${prefix}" "${QUORVEL_DEPS_PREFIX}" ours)
  if(ours)
    message(STATUS "raylib: ${version} built into ${QUORVEL_DEPS_PREFIX} (${how})")
  else()
    message(STATUS "raylib: installed ${how} ${version}")
  endif()
  target_link_libraries(quorvel::raylib INTERFACE ${target})

  set(in_game ${static})
  set(program [[
    extern "C" void InitWindow(int, int, const char*);
    int main() { InitWindow(1, 1, ""); }]])
  quorvel_links("${program}" QUORVEL_RAYLIB_LINKS_ALONE)
  if(NOT QUORVEL_RAYLIB_LINKS_ALONE)
    quorvel_complete_static_raylib("${prefix}" "${program}")
    message(STATUS "raylib: static, with GLFW linked beside it")
    set(in_game ${QUORVEL_GLFW_STATIC})
  endif()

  quorvel_links([[
    extern "C" void* glfwGetCurrentContext();
    int main() { return glfwGetCurrentContext() != nullptr; }]] QUORVEL_RAYLIB_CARRIES_GLFW)
  if(NOT QUORVEL_RAYLIB_CARRIES_GLFW)
    message(STATUS "raylib: its GLFW is looked up at run time")
    target_compile_definitions(quorvel::raylib INTERFACE QUORVEL_FIND_GLFW_AT_RUN_TIME)
    target_link_libraries(quorvel::raylib INTERFACE ${CMAKE_DL_LIBS})
    set(QUORVEL_GLFW_AT_RUN_TIME TRUE PARENT_SCOPE)
  endif()
  set(QUORVEL_GLFW_IN_GAME ${in_game} PARENT_SCOPE)
endfunction()

# quorvel_use_raylib_package(): the raylib of the CMake package found; its prefix is three
# folders up from <prefix>/lib/cmake/raylib.
macro(quorvel_use_raylib_package)
  get_filename_component(quorvel_raylib_prefix "${raylib_DIR}/../../.." ABSOLUTE)
  get_target_property(quorvel_raylib_type raylib TYPE)
  quorvel_static(quorvel_raylib_static "${quorvel_raylib_type}")
  quorvel_use_raylib(raylib "${quorvel_raylib_prefix}" "CMake package" ${quorvel_raylib_static}
                     ${raylib_VERSION})
endmacro()

find_package(raylib 5.5 QUIET)
if(raylib_FOUND)
  quorvel_use_raylib_package()
  return()
endif()

find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(RAYLIB_PC QUIET IMPORTED_TARGET raylib>=5.5)
  if(RAYLIB_PC_FOUND)
    quorvel_static(quorvel_raylib_static "" ${RAYLIB_PC_LINK_LIBRARIES})
    quorvel_use_raylib(PkgConfig::RAYLIB_PC "${RAYLIB_PC_PREFIX}" "pkg-config package"
                       ${quorvel_raylib_static} ${RAYLIB_PC_VERSION})
    return()
  endif()
endif()

# The raylib and GLFW that scripts/provision builds, both static: named here rather than found by
# their CMake packages, whose generated files glob their own folder and so find nothing under a
# checkout whose path holds brackets.
set(quorvel_deps_lib "${QUORVEL_DEPS_PREFIX}/lib")
set(quorvel_deps_version "${quorvel_deps_lib}/cmake/raylib/raylib-config-version.cmake")
if(NOT EXISTS "${quorvel_deps_lib}/libraylib.a" OR NOT EXISTS "${quorvel_deps_lib}/libglfw3.a"
   OR NOT EXISTS "${quorvel_deps_version}")
  message(FATAL_ERROR "raylib 5.5 or newer was not found. Run scripts/provision first: it installs "
                      "what is missing and builds raylib into .deps/prefix when the system has none.")
endif()
file(STRINGS "${quorvel_deps_version}" quorvel_deps_version REGEX "^set\\(PACKAGE_VERSION ")
string(REGEX REPLACE "^set\\(PACKAGE_VERSION \"([0-9.]+)\".*" "\\1" quorvel_deps_version
                     "${quorvel_deps_version}")
add_library(quorvel_deps_glfw STATIC IMPORTED)
set_target_properties(quorvel_deps_glfw PROPERTIES IMPORTED_LOCATION "${quorvel_deps_lib}/libglfw3.a")
add_library(quorvel_deps_raylib STATIC IMPORTED)
set_target_properties(quorvel_deps_raylib PROPERTIES
  IMPORTED_LOCATION "${quorvel_deps_lib}/libraylib.a"
  INTERFACE_INCLUDE_DIRECTORIES "${QUORVEL_DEPS_PREFIX}/include")
quorvel_use_raylib(quorvel_deps_raylib "${QUORVEL_DEPS_PREFIX}" "static libraries" TRUE
                   ${quorvel_deps_version})
