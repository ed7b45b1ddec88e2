# Linux on the CPU COUNT_CPU, with Debian's compiler for the triplet
# COUNT_TRIPLE, run on this machine under qemu-user's COUNT_QEMU
# (qemu-aarch64 for aarch64, say) where the CPU is not this machine's.
# Each preset for such a CPU states the three, since a triplet's first part
# is not always its CPU (x32's is x86_64).
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COUNT_TRIPLE COUNT_QEMU COUNT_CPU)
if(NOT COUNT_CPU)
  message(FATAL_ERROR "The preset states no COUNT_CPU for ${COUNT_TRIPLE}")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${COUNT_CPU})
set(CMAKE_CXX_COMPILER ${COUNT_TRIPLE}-g++)
set(CMAKE_ASM_COMPILER ${COUNT_TRIPLE}-gcc)
set(CMAKE_FIND_ROOT_PATH /usr/${COUNT_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Static, so that qemu-user needs no path to the CPU's libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(count_tool_qemu-${COUNT_QEMU} qemu-${COUNT_QEMU})
if(count_tool_qemu-${COUNT_QEMU} AND NOT COUNT_CPU STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${count_tool_qemu-${COUNT_QEMU}})
endif()
