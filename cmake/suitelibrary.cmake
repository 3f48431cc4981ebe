# SPDX-License-Identifier: GPL-3.0-or-later
# suite_export_headers(<target> <folder> [RECURSE]): the headers of <folder> (relative to
# the source root, e.g. platform/controls) become includable as "<folder>/<name>.h" by
# <target> and by whatever links it, and by nothing else: each header is linked into an
# include folder of the target's own in the build tree, which the target exports. So
# "platform/controls/button.h" reaches only code that links the controls, and no folder
# of the source tree is on anybody's include path.
function(suite_export_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 EXPORT "RECURSE" "" "")
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  if(EXPORT_RECURSE)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/${folder}" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
  else()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/${folder}" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
  endif()
  file(REMOVE_RECURSE "${root}/${folder}")
  foreach(header IN LISTS headers)
    get_filename_component(dir "${root}/${folder}/${header}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}/${header}" "${root}/${folder}/${header}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# suite_library(<target> [RECURSE] [LINKS libraries...]): the static library <target>
# made of every .cpp and .h in the calling folder (and below it with RECURSE, main.cpp
# left out), exporting that folder's headers as suite_export_headers does and linking
# the libraries named, publicly.
function(suite_library target)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "RECURSE" "" "LINKS")
  if(LIB_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(recurse RECURSE)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(recurse "")
  endif()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${LIB_LINKS})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  suite_export_headers(${target} "${folder}" ${recurse})
endfunction()
