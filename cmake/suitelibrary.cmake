# SPDX-License-Identifier: GPL-3.0-or-later
# suite_export_headers(<target> <folder> <header>...): the headers named (relative to
# <folder>, which is relative to the source root, e.g. platform/controls) become
# includable as "<folder>/<header>" by <target> and by whatever links it, and by nothing
# else: each header is linked into an include folder of the target's own in the build
# tree, which the target exports. So "platform/controls/button.h" reaches only code that
# links the controls, and no folder of the source tree is on anybody's include path.
function(suite_export_headers target folder)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  file(REMOVE_RECURSE "${root}/${folder}")
  foreach(header IN LISTS ARGN)
    get_filename_component(dir "${root}/${folder}/${header}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}/${header}" "${root}/${folder}/${header}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# suite_library(<target> SOURCES <file>... [LINKS <library>...] [PRIVATE_LINKS <library>...]):
# the static library <target> made of the files listed (relative to the calling folder,
# subfolders written out: print/page.cpp), exporting the listed headers as
# suite_export_headers does. LINKS are the libraries whose headers its own headers
# include (PUBLIC); PRIVATE_LINKS those only its .cpp files include. The test build.links
# (tools/linkcheck.py) holds both lists to what the files include, and finds any .cpp or
# .h file of the folder that is not listed. Keep the lists sorted, one file a line.
function(suite_library target)
  cmake_parse_arguments(PARSE_ARGV 1 LIB "" "" "SOURCES;LINKS;PRIVATE_LINKS")
  if(NOT LIB_SOURCES)
    message(FATAL_ERROR "suite_library(${target}): list its files with SOURCES")
  endif()
  if(LIB_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "suite_library(${target}): unknown arguments ${LIB_UNPARSED_ARGUMENTS}")
  endif()
  add_library(${target} STATIC ${LIB_SOURCES})
  target_link_libraries(${target} PUBLIC ${LIB_LINKS} PRIVATE ${LIB_PRIVATE_LINKS})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(headers ${LIB_SOURCES})
  list(FILTER headers INCLUDE REGEX "\\.h$")
  suite_export_headers(${target} "${folder}" ${headers})
endfunction()
