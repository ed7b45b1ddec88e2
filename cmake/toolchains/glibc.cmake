# Linux on Debian's C library, glibc, for the CPU of linux-cpu.cmake, with
# Debian's cross compiler for COUNT_TRIPLE and its libraries.
include(${CMAKE_CURRENT_LIST_DIR}/linux-cpu.cmake)
set(CMAKE_CXX_COMPILER ${COUNT_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${COUNT_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
