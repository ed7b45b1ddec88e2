# Linux on another CPU, with Debian's cross compiler for COUNT_TRIPLE, run
# on this machine under qemu-user. Included by the toolchain file of each
# such CPU.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${COUNT_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${COUNT_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Static, so that qemu-user needs no path to the target's libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(COUNT_QEMU qemu-${CMAKE_SYSTEM_PROCESSOR})
if(COUNT_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${COUNT_QEMU})
endif()
