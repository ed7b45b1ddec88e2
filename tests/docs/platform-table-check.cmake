# The documents name every platform of CMakePresets.json as its preset
# states it:
# - HACKING.md's table of presets has a row for each, `preset` and its
#   displayName;
# - README.md names every release file, and its table of Linux archives
#   has a row for each platform that names a trap (the runtime's Linux
#   builds), in the presets' order: the archive, what uname -m says (the
#   preset's "uname", or else its COUNT_CPU), the CPU (its displayName
#   after "Linux on "), its qemu-user command and the signal that a
#   refused exit ends with, which words may follow.
#   cmake -D SOURCE_DIR=dir -D PROJECT_VERSION=x.y.z -P platform-table-check.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/modules/platform-list.cmake)
count_read_platforms(${SOURCE_DIR} ${PROJECT_VERSION})
file(STRINGS ${SOURCE_DIR}/HACKING.md hacking_rows REGEX "^\\| `")
file(STRINGS ${SOURCE_DIR}/README.md readme_rows REGEX "^\\| count-")
file(READ ${SOURCE_DIR}/README.md readme)

set(faults)
set(expected_rows)
foreach(platform IN LISTS COUNT_PLATFORMS)
  set(prefix count_platform_${platform})
  set(row "| `${platform}` | ${${prefix}_displayName} |")
  if(NOT row IN_LIST hacking_rows)
    list(APPEND faults "HACKING.md's table of presets lacks the row\n  ${row}")
  endif()
  set(file ${${prefix}_release})
  if(file)
    string(FIND "${readme}" "${file}" at)
    if(at EQUAL -1)
      list(APPEND faults "README.md does not name the release file ${file}")
    endif()
  endif()
  if(${prefix}_trap)
    set(uname ${${prefix}_uname})
    if(NOT uname)
      set(uname ${${prefix}_COUNT_CPU})
    endif()
    string(REGEX REPLACE "^Linux on " "" cpu "${${prefix}_displayName}")
    list(APPEND expected_rows "| ${file} | ${uname} | ${cpu} | qemu-${${prefix}_COUNT_QEMU} | ${${prefix}_trap}")
  endif()
endforeach()

# The table of Linux archives, row by row, each row's last cell beginning
# with the signal.
set(rows ${readme_rows})
list(LENGTH expected_rows wanted)
list(LENGTH rows found)
if(NOT wanted EQUAL found)
  list(APPEND faults "README.md's table of Linux archives has ${found} rows, and the presets ${wanted}")
endif()
foreach(expected IN LISTS expected_rows)
  list(POP_FRONT rows row)
  string(FIND "${row}" "${expected}" at)
  if(NOT at EQUAL 0)
    list(APPEND faults "README.md's table of Linux archives has\n  ${row}\nwhere the presets give\n  ${expected} |")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n" faults)
  list(JOIN expected_rows " |\n" rows)
  message(FATAL_ERROR "${faults}\nThe table of Linux archives, from the presets:\n${rows} |")
endif()
