# Installs the build BUILD_DIR into WORK/installed, its program stripped as
# the release packs it (count_install of pack.cmake), and stops where the
# strip fails, which cmake --install --strip would not; for the tests that
# check the program the release ships:
#   cmake -D BUILD_DIR=dir -D WORK=dir -P install-stripped.cmake
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
set(work ${WORK})
file(REMOVE_RECURSE ${work}/installed)
count_install(STRIP)
