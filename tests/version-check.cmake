# The version is set in project() alone; the changelog's newest release and
# the README's names of the release's files must follow it:
#   cmake -D VERSION=x.y.z -D SOURCE_DIR=dir -P version-check.cmake
file(STRINGS ${SOURCE_DIR}/CHANGELOG.md newest REGEX "^## \\[[0-9]" LIMIT_COUNT 1)
if(NOT newest MATCHES "^## \\[${VERSION}\\] - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
  message(FATAL_ERROR "CHANGELOG.md's newest release is \"${newest}\", not \"## [${VERSION}] - YYYY-MM-DD\"")
endif()
file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX MATCHALL "count[-_][0-9]+\\.[0-9]+\\.[0-9]+" names "${readme}")
list(REMOVE_DUPLICATES names)
foreach(name IN LISTS names)
  if(NOT name MATCHES "${VERSION}$")
    message(FATAL_ERROR "README.md names ${name}, not version ${VERSION}")
  endif()
endforeach()
