# An uninstall for cmake --install: `cmake -P build/uninstall.cmake` removes what the last install
# from this build folder made, its files (install_manifest.txt) and then each folder it made that
# is empty then: never a folder that was there before it, nor one that holds other files.
# Included before any other install rule, so that its own rule runs first: before anything is
# installed, the folders that the install is about to make are its destinations, and their
# parents, that are not there yet. They go to install_folders.txt with those an earlier install
# made that are still there, since an install over an earlier one finds them made.
set(QUORVEL_INSTALL_FOLDERS "${PROJECT_BINARY_DIR}/install_folders.txt")
# A bracket argument, so that the build folder's path is taken as it is, whatever it holds.
install(CODE "set(quorvel_folders_record [==[${QUORVEL_INSTALL_FOLDERS}]==])")
install(CODE [[
  set(quorvel_made)
  if(EXISTS "${quorvel_folders_record}")
    file(STRINGS "${quorvel_folders_record}" quorvel_earlier)
    foreach(quorvel_folder IN LISTS quorvel_earlier)
      if(IS_DIRECTORY "${quorvel_folder}")
        list(APPEND quorvel_made "${quorvel_folder}")
      endif()
    endforeach()
  endif()
  # The destinations, as this install script gives them to file(INSTALL).
  file(STRINGS "${CMAKE_CURRENT_LIST_FILE}" quorvel_rules REGEX "^ *file\\(INSTALL DESTINATION \"")
  foreach(quorvel_rule IN LISTS quorvel_rules)
    string(REGEX REPLACE "^ *file\\(INSTALL DESTINATION \"([^\"]*)\".*" "\\1" quorvel_folder
           "${quorvel_rule}")
    string(REPLACE "\${CMAKE_INSTALL_PREFIX}" "${CMAKE_INSTALL_PREFIX}" quorvel_folder
           "${quorvel_folder}")
    set(quorvel_folder "$ENV{DESTDIR}${quorvel_folder}")
    while(NOT EXISTS "${quorvel_folder}" AND NOT quorvel_folder MATCHES "^/*$")
      list(APPEND quorvel_made "${quorvel_folder}")
      get_filename_component(quorvel_folder "${quorvel_folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES quorvel_made)
  list(JOIN quorvel_made "\n" quorvel_made)
  file(WRITE "${quorvel_folders_record}" "${quorvel_made}\n")
]])
configure_file(cmake/uninstall.cmake.in uninstall.cmake @ONLY)
