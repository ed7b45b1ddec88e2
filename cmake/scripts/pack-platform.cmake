# Builds one platform's preset and packs what it installs into its release
# file, as the platform's kind packs it (count_<kind>_pack in
# cmake/kinds/<kind>.cmake, with the helpers of pack.cmake). Every member
# has the time EPOCH, root as owner, and a mode that does not follow the
# umask; members are in order of name.
#   cmake -D PRESET=name -D SOURCE_DIR=dir -D BUILD_DIR=dir -D VERSION=x.y.z -D EPOCH=seconds
#         -D OUT=file -P pack-platform.cmake
set(RELEASE ON)
include(${CMAKE_CURRENT_LIST_DIR}/build-platform.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../modules/platform-list.cmake)
count_read_platforms(${SOURCE_DIR} ${VERSION})
set(KIND ${count_platform_${PRESET}_kind})

set(work ${BUILD_DIR}/release)
file(REMOVE_RECURSE ${work})
count_new_output(${OUT})
cmake_language(CALL count_${KIND}_pack ${OUT})
