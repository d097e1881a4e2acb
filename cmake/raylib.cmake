# Finds raylib >= 5.5 and exposes it as quorvel::raylib.
# Order: an installed raylib (CMake package, then pkg-config); then the one scripts/provision
# builds from Debian's sources into .deps/prefix.
set(QUORVEL_DEPS_PREFIX "${CMAKE_SOURCE_DIR}/.deps/prefix")

add_library(quorvel::raylib INTERFACE IMPORTED)

# The game hooks into raylib's GLFW (quick clicks, close requests during a fight), so it must
# reach the very GLFW that raylib uses. A raylib that links GLFW in, or shows GLFW's functions,
# gives them at link time; otherwise (a shared raylib with a shared GLFW) the game looks them up
# among the libraries loaded at run time. Linking a GLFW found here could give a second GLFW.
function(quorvel_link_raylibs_glfw)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LIBRARIES quorvel::raylib)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([[
    extern "C" void* glfwGetCurrentContext();
    int main() { return glfwGetCurrentContext() != nullptr; }]] QUORVEL_RAYLIB_CARRIES_GLFW)
  if(NOT QUORVEL_RAYLIB_CARRIES_GLFW)
    message(STATUS "raylib: its GLFW is looked up at run time")
    target_compile_definitions(quorvel::raylib INTERFACE QUORVEL_FIND_GLFW_AT_RUN_TIME)
    target_link_libraries(quorvel::raylib INTERFACE ${CMAKE_DL_LIBS})
  endif()
endfunction()

find_package(raylib 5.5 QUIET)
# raylib_DIR is cached: on a second configure it may already point at our own build.
if(raylib_FOUND AND NOT raylib_DIR MATCHES "^${QUORVEL_DEPS_PREFIX}/")
  message(STATUS "raylib: installed CMake package ${raylib_VERSION}")
  target_link_libraries(quorvel::raylib INTERFACE raylib)
  quorvel_link_raylibs_glfw()
  return()
endif()

find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(RAYLIB_PC QUIET IMPORTED_TARGET raylib>=5.5)
  if(RAYLIB_PC_FOUND)
    message(STATUS "raylib: installed pkg-config package ${RAYLIB_PC_VERSION}")
    target_link_libraries(quorvel::raylib INTERFACE PkgConfig::RAYLIB_PC)
    quorvel_link_raylibs_glfw()
    return()
  endif()
endif()

find_package(glfw3 3.4 QUIET PATHS "${QUORVEL_DEPS_PREFIX}" NO_DEFAULT_PATH)
find_package(raylib 5.5 QUIET PATHS "${QUORVEL_DEPS_PREFIX}" NO_DEFAULT_PATH)
if(NOT raylib_FOUND OR NOT glfw3_FOUND)
  message(FATAL_ERROR "raylib 5.5 or newer was not found. Run scripts/provision first: it installs "
                      "what is missing and builds raylib into .deps/prefix when the system has none.")
endif()
message(STATUS "raylib: ${raylib_VERSION} built into ${QUORVEL_DEPS_PREFIX}")
# The static raylib leaves GLFW out of its link interface; GLFW loads X11 and GL itself at run time.
find_package(Threads REQUIRED)
target_link_libraries(quorvel::raylib INTERFACE raylib glfw Threads::Threads ${CMAKE_DL_LIBS} m)
