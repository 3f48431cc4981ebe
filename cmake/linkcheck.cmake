# SPDX-License-Identifier: GPL-3.0-or-later
# The list of targets that tools/linkcheck.py checks the source tree against (the test
# build.links): each target of the tree with its folder, its listed files and the
# libraries it links directly, PUBLIC or PRIVATE. Records are tab-separated lines, paths
# relative to the source root; tools/linkcheck.py describes them.

# suite_linkcheck_record(<line>...): records that are not read from a target, e.g. the
# fuzz targets of a build that does not make them.
function(suite_linkcheck_record)
  set_property(GLOBAL APPEND PROPERTY SUITE_LINKCHECK_RECORDS ${ARGN})
endfunction()

# suite_linkcheck_unbuilt(<folder>): a folder (relative to the source root) whose files
# this build leaves out, so the check does not ask for them to be listed.
function(suite_linkcheck_unbuilt folder)
  suite_linkcheck_record("unbuilt\t${folder}")
endfunction()

# The tree's files among <paths> (absolute or relative to <base>), relative to the root;
# generated files (in the build tree) and generator expressions are left out.
function(suite_linkcheck_tree_files out base)
  set(files "")
  foreach(path IN LISTS ARGN)
    if(path MATCHES "\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY "${base}" NORMALIZE)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" NORMALIZE generated)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE in_tree)
    if(in_tree AND NOT generated)
      file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
      list(APPEND files "${relative}")
    endif()
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

function(suite_linkcheck_targets_of dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    suite_linkcheck_targets_of("${subdir}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# suite_write_linkcheck(<file>): writes the list, once every target is made.
function(suite_write_linkcheck file)
  suite_linkcheck_targets_of("${PROJECT_SOURCE_DIR}" targets)
  set(records "")
  set(roots "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      set(kind library)
    elseif(type STREQUAL "EXECUTABLE" OR type STREQUAL "MODULE_LIBRARY")
      # A module is loaded at run time and linked by nothing: checked as a program is.
      set(kind executable)
    else()
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${dir}")
    list(APPEND records "target\t${target}\t${kind}\t${folder}")
    get_target_property(sources ${target} SOURCES)
    suite_linkcheck_tree_files(sources "${dir}" ${sources})
    foreach(source IN LISTS sources)
      list(APPEND records "source\t${target}\t${source}")
    endforeach()
    # Folders of the tree on the include path: a target's own ones (tests/ for the tests'
    # support headers); the exported headers are in the build tree and name their files
    # from the root.
    get_target_property(includes ${target} INCLUDE_DIRECTORIES)
    if(includes)
      suite_linkcheck_tree_files(includes "${dir}" ${includes})
      list(APPEND roots ${includes})
    endif()
    # LINK_LIBRARIES holds the PUBLIC and the PRIVATE links as given; a static library's
    # INTERFACE_LINK_LIBRARIES holds its PUBLIC links plainly, its PRIVATE ones as $<LINK_ONLY:>.
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(NOT TARGET "${link}")
        continue()
      endif()
      get_target_property(imported ${link} IMPORTED)
      if(imported)
        continue()
      endif()
      if(kind STREQUAL "library" AND "${link}" IN_LIST interface)
        set(scope public)
      else()
        set(scope private)
      endif()
      list(APPEND records "link\t${target}\t${link}\t${scope}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES roots)
  foreach(root IN LISTS roots)
    list(APPEND records "include_root\t${root}")
  endforeach()
  get_property(extra GLOBAL PROPERTY SUITE_LINKCHECK_RECORDS)
  list(APPEND records ${extra})
  list(JOIN records "\n" text)
  # Written only when it changes, so a re-run of cmake touches nothing.
  file(CONFIGURE OUTPUT "${file}" CONTENT "${text}\n" @ONLY)
endfunction()
