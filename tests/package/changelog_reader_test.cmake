# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=<project folder> -DWORK=<scratch folder> -P changelog_reader_test.cmake
# The changelog reader on a changelog of two entries, worked out by hand: the newest
# entry's upstream version, Debian revision and date, and both entries as releases,
# newest first, with their items (continued lines joined, XML's special characters escaped).
include("${SOURCE}/cmake/debianchangelog.cmake")
file(MAKE_DIRECTORY "${WORK}")
set(changelog "${WORK}/changelog")
file(WRITE "${changelog}" "pkg (1.2.0-3) unstable; urgency=medium

  * Second: a <b> & c,
    continued.

 -- A Maintainer <a@example.invalid>  Tue, 05 Jan 2027 09:30:00 +0000

pkg (1.1.0-1) unstable; urgency=low

  * First.
  * Also.

 -- A Maintainer <a@example.invalid>  Sun, 7 Mar 2026 12:00:00 +0100
")
suite_read_changelog("${changelog}" pkg xml version revision date)
set(expected_xml "  <releases>
    <release version=\"1.2.0\" date=\"2027-01-05\">
      <description>
        <ul>
          <li>Second: a &lt;b&gt; &amp; c, continued.</li>
        </ul>
      </description>
    </release>
    <release version=\"1.1.0\" date=\"2026-03-07\">
      <description>
        <ul>
          <li>First.</li>
          <li>Also.</li>
        </ul>
      </description>
    </release>
  </releases>")
set(failed FALSE)
foreach(check IN ITEMS "version;1.2.0" "revision;3" "date;2027-01-05" "xml;${expected_xml}")
  list(GET check 0 name)
  list(SUBLIST check 1 -1 want)
  if(NOT "${${name}}" STREQUAL "${want}")
    message(SEND_ERROR "${name}: got\n${${name}}\nwanted\n${want}")
    set(failed TRUE)
  endif()
endforeach()
if(NOT failed)
  message(STATUS "changelog reader checks passed")
endif()
