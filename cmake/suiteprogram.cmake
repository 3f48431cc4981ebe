# suite_program(<name> [libraries...]): the program's code other than main.cpp becomes the
# static library <name>_lib (its folder and the folders below it), so the tests can link
# it and open its windows in-process; main.cpp alone makes the executable <name>. The
# library links the libraries named; a program links no other program's library.
function(suite_program name)
  suite_library(${name}_lib RECURSE LINKS ${ARGN})
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
