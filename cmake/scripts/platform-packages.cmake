# Prints the Debian packages that every platform of CMakePresets.json needs
# to build, to run on this machine and to be checked, one a line, for
# .ci/run; a package of another architecture as NAME:ARCH:
#   cmake -D SOURCE_DIR=dir -P platform-packages.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../modules/platform-list.cmake)
count_read_platforms(${SOURCE_DIR} 0.0.0)  # names only; the version plays no part here
set(packages)
foreach(platform IN LISTS COUNT_PLATFORMS)
  foreach(need IN LISTS count_platform_${platform}_needs)
    list(APPEND packages ${count_package_${need}})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES packages)
list(SORT packages)
list(JOIN packages "\n" packages)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${packages}")
