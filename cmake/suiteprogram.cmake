# SPDX-License-Identifier: GPL-3.0-or-later
# suite_program(<name> [libraries...]): the program's code other than main.cpp becomes the
# static library <name>_lib (its folder and the folders below it), so the tests can link
# it and open its windows in-process; main.cpp alone makes the executable <name>. The
# library links the libraries named; a program links no other program's library. The
# program's icon from packaging/icons is compiled into the executable.
function(suite_program name)
  suite_library(${name}_lib RECURSE LINKS ${ARGN})
  add_executable(${name} main.cpp)
  # The program's icon, the one the package installs, compiled in as :/icons/<name>.svg
  # for its windows (platform::announceToDesktop).
  qt_add_resources(${name} ${name}_icon PREFIX /icons BASE ${PROJECT_SOURCE_DIR}/packaging/icons
                   FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${name}.svg)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
