# The DOS archive's name is 8.3 and tells every version from every other:
#   cmake -D SOURCE_DIR=dir -P dos-name-check.cmake
include(${SOURCE_DIR}/cmake/modules/platform-list.cmake)
set(failed)
# VERSION=NAME, where an empty NAME is a version that must be refused.
foreach(case IN ITEMS 1.1.0=110 1.10.0=1A0 1.1.10=11A 11.1.0=B10 0.0.1=001 35.35.35=ZZZ 36.0.0= 1.100.0=)
  string(REGEX MATCH "^[^=]*" version ${case})
  string(REGEX REPLACE "^[^=]*=" "" expected ${case})
  count_dos_version(name ${version})
  if(NOT "${name}" STREQUAL "${expected}")
    list(APPEND failed "${version} gave \"${name}\", not \"${expected}\"")
  endif()
endforeach()
if(failed)
  list(JOIN failed "; " failed)
  message(FATAL_ERROR "${failed}")
endif()
