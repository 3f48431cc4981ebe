# suite_program(<name> [libraries...] [OWN_LIBRARY_SOURCES files...]): the program's code
# other than main.cpp becomes the static library <name>_lib, so the tests can link it
# and open its windows in-process; main.cpp alone makes the executable <name>. The
# library links the platform and the libraries named after the program's name. Files
# listed after OWN_LIBRARY_SOURCES belong to a library of their own that the folder
# makes (and <name>_lib links), so they are left out of <name>_lib. The program's icon
# from packaging/icons is compiled into the executable.
function(suite_program name)
  cmake_parse_arguments(PARSE_ARGV 1 PROGRAM "" "" "OWN_LIBRARY_SOURCES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(file IN LISTS PROGRAM_OWN_LIBRARY_SOURCES)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  add_library(${name}_lib STATIC ${sources})
  target_link_libraries(${name}_lib PUBLIC platform ${PROGRAM_UNPARSED_ARGUMENTS})
  add_executable(${name} main.cpp)
  # The program's icon, the one the package installs, compiled in as :/icons/<name>.svg
  # for its windows (platform::announceToDesktop).
  qt_add_resources(${name} ${name}_icon PREFIX /icons BASE ${PROJECT_SOURCE_DIR}/packaging/icons
                   FILES ${PROJECT_SOURCE_DIR}/packaging/icons/${name}.svg)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
