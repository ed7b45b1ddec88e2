# Prints the kernels that the platforms of CMakePresets.json boot, from each
# preset's "kernel" object, one a line and each once, for
# fetch-kernels.sh: its Debian architecture, release, flavour's
# metapackage and image (the name in /boot before the version):
#   arm64 bookworm linux-image-cloud-arm64 vmlinuz
#   cmake -D SOURCE_DIR=dir -P kernel-list.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/modules/platform-list.cmake)
count_read_platforms(${SOURCE_DIR})
set(kernels)
foreach(platform IN LISTS COUNT_PLATFORMS)
  set(kernel count_platform_${platform}_kernel)
  if(${kernel})
    list(APPEND kernels "${${kernel}_architecture} ${${kernel}_release} ${${kernel}_package} ${${kernel}_image}")
  endif()
endforeach()
count_print_lines(${kernels})
