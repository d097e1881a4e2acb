# cpack's description of the Debian package, and the changelog Debian wants in every package. The
# package holds exactly what cmake --install installs (scripts/package configures a Release build
# with prefix /usr and the game in /usr/games, and makes the tarball of the package's tree).
set(QUORVEL_MAINTAINER "Combat Quorvel developers <maintainers@users.noreply.c-seed-6ceae1cc.example>")

# The changelog's date honours SOURCE_DATE_EPOCH, which scripts/package sets to the last commit's,
# so that a checkout always gives the same file.
string(TIMESTAMP QUORVEL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE "${PROJECT_BINARY_DIR}/changelog"
     "${QUORVEL_PACKAGE} (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
     "  * Combat Quorvel ${PROJECT_VERSION}.\n\n"
     " -- ${QUORVEL_MAINTAINER}  ${QUORVEL_CHANGELOG_DATE}\n")
quorvel_install_gzipped("${PROJECT_BINARY_DIR}/changelog" ${QUORVEL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QUORVEL_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QUORVEL_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based fight of one mage against three enemies")
set(CPACK_PACKAGE_DESCRIPTION
    "Combat Quorvel is a small turn-based fight for the desktop. A window shows
the main menu; Play starts a fight of one mage, Ostrevin le dieu, against
three enemies. The fight itself is played on the terminal that started the
game: the stat sheets, the action menu and every outcome are printed there,
and you answer with numbers. Meanwhile the window shows one status panel per
enemy.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
# Debian asks for stripped executables; the symbols stay in the build folder.
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# GLFW, when linked into the game (a static raylib, such as the one built into .deps), opens the
# GL library and the X11 extensions at run time, where dpkg-shlibdeps cannot see them: GL is needed
# for any window, the extensions for the cursor, the mouse and the monitors. A shared GLFW's own
# package brings them.
#
# A GLFW built with its Wayland backend also opens the Wayland client libraries, xkbcommon and EGL.
# They are needed, not recommended: in a Wayland session (XDG_SESSION_TYPE=wayland, as a desktop's
# login sets it) GLFW takes Wayland and never falls back to X11, so without any one of them the
# game opens no window at all. libdecor only draws a title bar where the compositor draws none, and needs a
# plugin to draw it. The versions are the oldest that have every call GLFW 3.4 looks up (it gives
# up on Wayland when one lacks). glfwGetWaylandDisplay exists only in a GLFW with that backend.
if(QUORVEL_GLFW_IN_GAME)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libxcursor1, libxi6, libxinerama1, libxrandr2")
  quorvel_links([[
    extern "C" void* glfwGetWaylandDisplay();
    int main() { return glfwGetWaylandDisplay() != nullptr; }]] QUORVEL_GLFW_HAS_WAYLAND)
  if(QUORVEL_GLFW_HAS_WAYLAND)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
           ", libegl1, libwayland-client0 (>= 1.20.0), libwayland-cursor0, libwayland-egl1"
           ", libxkbcommon0 (>= 0.5.0)")
    string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS
           ", libdecor-0-0, libdecor-0-plugin-1-cairo | libdecor-0-plugin-1")
  endif()
endif()

# ATK and its AT-SPI bridge, which the game's accessibility module links, come from dpkg-shlibdeps,
# which reads every library of the package. The accessibility bus that screen readers listen on
# is at-spi2-core's: recommended, since without it the game plays as ever, only unseen by screen
# readers.
if(CPACK_DEBIAN_PACKAGE_RECOMMENDS)
  string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", at-spi2-core")
else()
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "at-spi2-core")
endif()

include(CPack)
