# ATK and its AT-SPI bridge, for screen readers: found by their headers and libraries where the
# system keeps them rather than by pkg-config, whose search path the builds' tests narrow to one
# raylib. The target quorvel_atk carries them.
find_path(QUORVEL_ATK_INCLUDE atk/atk.h PATH_SUFFIXES atk-1.0)
find_path(QUORVEL_ATK_BRIDGE_INCLUDE atk-bridge.h PATH_SUFFIXES at-spi2-atk/2.0)
find_path(QUORVEL_GLIB_INCLUDE glib.h PATH_SUFFIXES glib-2.0)
find_library(QUORVEL_ATK_LIBRARY atk-1.0)
find_library(QUORVEL_ATK_BRIDGE_LIBRARY atk-bridge-2.0)
find_library(QUORVEL_GOBJECT_LIBRARY gobject-2.0)
find_library(QUORVEL_GIO_LIBRARY gio-2.0)
find_library(QUORVEL_GLIB_LIBRARY glib-2.0)
# GLib's configuration header is the architecture's, beside its library.
get_filename_component(QUORVEL_GLIB_LIBDIR "${QUORVEL_GLIB_LIBRARY}" DIRECTORY)
find_path(QUORVEL_GLIBCONFIG_INCLUDE glibconfig.h HINTS "${QUORVEL_GLIB_LIBDIR}/glib-2.0/include"
          PATH_SUFFIXES glib-2.0/include)
foreach(found QUORVEL_ATK_INCLUDE QUORVEL_ATK_BRIDGE_INCLUDE QUORVEL_GLIB_INCLUDE
        QUORVEL_GLIBCONFIG_INCLUDE QUORVEL_ATK_LIBRARY QUORVEL_ATK_BRIDGE_LIBRARY
        QUORVEL_GOBJECT_LIBRARY QUORVEL_GIO_LIBRARY QUORVEL_GLIB_LIBRARY)
  if(NOT ${found})
    message(FATAL_ERROR "ATK and its AT-SPI bridge were not found (${found}); on Debian: "
                        "libatk1.0-dev and libatk-bridge2.0-dev.")
  endif()
endforeach()
add_library(quorvel_atk INTERFACE)
target_include_directories(quorvel_atk SYSTEM INTERFACE "${QUORVEL_ATK_INCLUDE}"
  "${QUORVEL_ATK_BRIDGE_INCLUDE}" "${QUORVEL_GLIB_INCLUDE}" "${QUORVEL_GLIBCONFIG_INCLUDE}")
target_link_libraries(quorvel_atk INTERFACE "${QUORVEL_ATK_BRIDGE_LIBRARY}" "${QUORVEL_ATK_LIBRARY}"
  "${QUORVEL_GIO_LIBRARY}" "${QUORVEL_GOBJECT_LIBRARY}" "${QUORVEL_GLIB_LIBRARY}")
