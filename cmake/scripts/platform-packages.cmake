# Prints the Debian packages that every platform of CMakePresets.json needs
# to build and to run on this machine, one a line, for .ci/run:
#   cmake -D SOURCE_DIR=dir -P platform-packages.cmake
set(PROJECT_VERSION 0.0.0)  # names only; the version plays no part here
include(${CMAKE_CURRENT_LIST_DIR}/../modules/platforms.cmake)
set(packages)
foreach(platform IN LISTS COUNT_PLATFORMS)
  foreach(need IN LISTS count_platform_${platform}_build count_platform_${platform}_run)
    list(APPEND packages ${count_package_${need}})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES packages)
list(SORT packages)
list(JOIN packages "\n" packages)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${packages}")
