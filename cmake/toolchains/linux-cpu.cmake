# Linux on the CPU COUNT_CPU (what uname -m says there), with a compiler
# for the triplet COUNT_TRIPLE (Debian's gcc's, or clang's target), run on
# this machine under qemu-user's COUNT_QEMU where the CPU is not this
# machine's. Each preset states the triplet and the CPU, since a triplet's
# first part is not always its CPU (x32's is x86_64); the glibc and linux
# toolchains include this.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COUNT_TRIPLE COUNT_QEMU COUNT_CPU COUNT_ABI)
if(NOT COUNT_CPU OR NOT COUNT_TRIPLE)
  message(FATAL_ERROR "A Linux preset states COUNT_CPU and COUNT_TRIPLE")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/../modules/linux-names.cmake)
count_linux_names()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${COUNT_CPU})
# Static, so that qemu-user needs no path to the CPU's libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(count_tool_qemu-${COUNT_QEMU} qemu-${COUNT_QEMU})
if(count_tool_qemu-${COUNT_QEMU} AND NOT COUNT_CPU STREQUAL CMAKE_HOST_SYSTEM_PROCESSOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${count_tool_qemu-${COUNT_QEMU}})
endif()
