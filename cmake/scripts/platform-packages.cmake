# Prints the Debian packages that this machine lacks for what the platforms
# of CMakePresets.json need, to build, to run here, to be checked, to be
# packed and to boot their kernels, one a line, for .ci/run; a package of
# another architecture as NAME:ARCH. A need that is met from elsewhere (npm
# that came with node, say) asks for nothing.
#   cmake -D SOURCE_DIR=dir -P platform-packages.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../modules/platform-list.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../modules/missing.cmake)
count_read_platforms(${SOURCE_DIR})
set(needs)
foreach(platform IN LISTS COUNT_PLATFORMS)
  list(APPEND needs ${count_platform_${platform}_needs} ${count_platform_${platform}_release_needs}
              ${count_platform_${platform}_boot})
endforeach()
count_missing(packages ${needs})
list(SORT packages)
count_print_lines(${packages})
