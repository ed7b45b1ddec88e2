# The release's strip of a build whose strip fails must stop its packing,
# naming the program, where cmake --install --strip would go on with it
# unstripped:
#   cmake -D BUILD_DIR=dir -D WORK=dir -P strip-fails.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/scripts/pack.cmake)
set(work ${WORK})
file(REMOVE_RECURSE ${work})
count_install(STRIP)
message(FATAL_ERROR "the build's strip failed, and packing went on")
