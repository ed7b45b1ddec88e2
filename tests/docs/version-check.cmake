# The version is set in project() alone; the changelog's newest release, the
# upstream part of the Debian package's newest version and the README's names
# of the release's files (the DOS archive's too) and of its version must
# follow it:
#   cmake -D VERSION=x.y.z -D SOURCE_DIR=dir -P version-check.cmake
file(STRINGS ${SOURCE_DIR}/CHANGELOG.md newest REGEX "^## \\[[0-9]" LIMIT_COUNT 1)
if(NOT newest MATCHES "^## \\[${VERSION}\\] - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "CHANGELOG.md's newest release is \"${newest}\", not \"## [${VERSION}] - YYYY-MM-DD\"")
endif()
# The newest entry's first line: count ([epoch:]upstream-revision) ...
# An unpacked source archive has no debian/, which comes with the Debian
# source package.
if(EXISTS ${SOURCE_DIR}/debian/changelog)
  file(STRINGS ${SOURCE_DIR}/debian/changelog entry LIMIT_COUNT 1)
  string(REGEX MATCH "\\(([^)]*)\\)" parenthesised "${entry}")
  set(debian_version "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "^([0-9]+:)?(.+)-[^-]+$" "\\2" upstream "${debian_version}")
  if(NOT upstream STREQUAL VERSION)
    message(FATAL_ERROR "debian/changelog's newest version is \"${debian_version}\", whose upstream part is not ${VERSION}")
  endif()
endif()
file(READ ${SOURCE_DIR}/README.md readme)
include(${SOURCE_DIR}/cmake/modules/platform-list.cmake)
count_dos_version(dos ${VERSION})
string(REGEX MATCHALL "count[-_][0-9]+\\.[0-9]+\\.[0-9]+|version [0-9]+\\.[0-9]+\\.[0-9]+|COUNT[0-9A-Z][0-9A-Z][0-9A-Z]\\.ZIP"
       names "${readme}")
list(REMOVE_DUPLICATES names)
foreach(name IN LISTS names)
  if(NOT name MATCHES "[-_ ]${VERSION}$" AND NOT name STREQUAL "COUNT${dos}.ZIP")
    message(FATAL_ERROR "README.md names ${name}, not version ${VERSION}")
  endif()
endforeach()
