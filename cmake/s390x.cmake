# Linux on IBM Z: big-endian, 64-bit.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(COUNT_TRIPLE s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
