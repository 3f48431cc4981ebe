# suite_program(<name> [libraries...]): the program's code other than main.cpp becomes the static
# library <name>_lib, so the tests can link it and open its windows in-process;
# main.cpp alone makes the executable <name>. The library links the platform and the
# libraries named after the program's name.
function(suite_program name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_lib STATIC ${sources})
  target_link_libraries(${name}_lib PUBLIC platform ${ARGN})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
