# SPDX-License-Identifier: GPL-3.0-or-later
# suite_ship_files(<target> [NO_INSTALL] <file>...)
# Files a program reads at run time (question files, sounds): copied beside the target's
# executable whenever one of them changes, where the program finds them in a build tree,
# and installed by `cmake --install` into the program's data folder
# share/celestial-navigation-suite/<target>/ (platform::dataFilePath of platform/files looks there when they
# are not beside the executable) unless NO_INSTALL is given. Relative names are taken
# from the calling folder. The files are also remembered per target (global property
# SUITE_SHIPPED_<target>), so that tests/ can copy them beside the test executables.
function(suite_ship_files target)
  cmake_parse_arguments(PARSE_ARGV 1 SHIP "NO_INSTALL" "" "")
  if(NOT SHIP_UNPARSED_ARGUMENTS)
    return()
  endif()
  set(sources "")
  foreach(file IN LISTS SHIP_UNPARSED_ARGUMENTS)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE path)
    list(APPEND sources "${path}")
  endforeach()
  # One stamp per call, so a target may ship several groups of files.
  string(MD5 key "${target};${sources}")
  string(SUBSTRING "${key}" 0 8 key)
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_shipped_${key}.stamp")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${sources} "$<TARGET_FILE_DIR:${target}>"
    COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
    DEPENDS ${sources}
    COMMENT "Copying the files that ship beside ${target}"
    VERBATIM)
  add_custom_target(${target}_ship_${key} DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_ship_${key})
  set_property(GLOBAL APPEND PROPERTY SUITE_SHIPPED_${target} ${sources})
  if(NOT SHIP_NO_INSTALL)
    install(FILES ${sources} DESTINATION "${SUITE_INSTALL_DATADIR}/${target}")
  endif()
endfunction()
