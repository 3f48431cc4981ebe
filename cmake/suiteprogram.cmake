# SPDX-License-Identifier: GPL-3.0-or-later
# suite_program(<name> SOURCES <file>... [LINKS <library>...] [PRIVATE_LINKS <library>...]
#               [MAIN_LINKS <library>...]): the program's code other than main.cpp becomes
# the static library <name>_lib of the files listed, as suite_library makes it, so the
# tests can link it and open its windows in-process; main.cpp alone makes the executable
# <name>, which links <name>_lib and MAIN_LINKS, the other libraries main.cpp includes.
# A program links no other program's library. The program's icon from packaging/icons is
# compiled into the executable.
function(suite_program name)
  cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "" "SOURCES;LINKS;PRIVATE_LINKS;MAIN_LINKS")
  suite_library(${name}_lib SOURCES ${PROGRAM_SOURCES} LINKS ${PROGRAM_LINKS} PRIVATE_LINKS ${PROGRAM_PRIVATE_LINKS})
  if(PROGRAM_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "suite_program(${name}): unknown arguments ${PROGRAM_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${name} main.cpp)
  # The program's icon, the one the package installs, compiled in as :/icons/<name>.svg
  # for its windows (platform::announceToDesktop).
  qt_add_resources(${name} ${name}_icon PREFIX /icons BASE ${PROJECT_SOURCE_DIR}/packaging/icons
                   FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${name}.svg)
  target_link_libraries(${name} PRIVATE ${name}_lib ${PROGRAM_MAIN_LINKS})
  # The link check holds the programs apart.
  suite_linkcheck_record("program\t${name}_lib\t${name}" "program\t${name}\t${name}")
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
