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
  # The program's icon, the one the package installs, compiled in as ready pixels for its
  # windows (platform::announceToDesktop).
  suite_icon_resources(${name} ${name})
  target_link_libraries(${name} PRIVATE ${name}_lib ${PROGRAM_MAIN_LINKS})
  # The link check holds the programs apart.
  suite_linkcheck_record("program\t${name}_lib\t${name}" "program\t${name}\t${name}")
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# The sizes a window's icon is asked for (the window manager's list, the task bar, the
# switcher); the package's SVG is rendered to each at build time.
set(SUITE_ICON_SIZES 16 24 32 48 64 128)

# suite_icon_resources(<target> <program>): the program's icon from packaging/icons as the
# pixels of each size, :/icons/<program>-<size>.argb, compiled into <target> uncompressed,
# rendered by the build tool iconpixels (packaging/iconpixels), so that a program's start
# neither parses SVG nor decodes PNG.
function(suite_icon_resources target program)
  set(svg ${PROJECT_SOURCE_DIR}/packaging/icons/${program}.svg)
  set(folder ${CMAKE_BINARY_DIR}/icons/${program})
  set(pixels "")
  foreach(size IN LISTS SUITE_ICON_SIZES)
    list(APPEND pixels ${folder}/${program}-${size}.argb)
  endforeach()
  if(NOT TARGET icons_${program})
    add_custom_command(OUTPUT ${pixels}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:iconpixels> ${svg} ${folder} ${program} ${SUITE_ICON_SIZES}
      DEPENDS iconpixels ${svg}
      COMMENT "Rendering the icon of ${program}")
    add_custom_target(icons_${program} DEPENDS ${pixels})
  endif()
  set_source_files_properties(${pixels} PROPERTIES GENERATED TRUE)
  add_dependencies(${target} icons_${program})
  qt_add_resources(${target} ${target}_icon_${program} PREFIX /icons BASE ${folder} FILES ${pixels}
                   OPTIONS --no-compress)
endfunction()
