# Bare-metal images over semihosting, one board each: clang for the
# preset's COUNT_TARGET with its COUNT_CPU_FLAGS, linked by ld.lld, on the
# project's own runtime (runtime/semihosting/, with the board's folder
# COUNT_BOARD). This machine runs one under COUNT_MACHINE, the qemu system
# emulator and the board's options, through
# cmake/runners/semihosting-run.sh: the emulator carries the program's
# output to its own standard output and its status to its own.
set(CMAKE_SYSTEM_NAME Generic)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${COUNT_TARGET}")
set(CMAKE_EXECUTABLE_SUFFIX_CXX .elf)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_ASM_COMPILER clang)
set(CMAKE_CXX_COMPILER_TARGET ${COUNT_TARGET})
set(CMAKE_ASM_COMPILER_TARGET ${COUNT_TARGET})
set(CMAKE_CXX_FLAGS_INIT "${COUNT_CPU_FLAGS}")
set(CMAKE_ASM_FLAGS_INIT "${COUNT_CPU_FLAGS}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COUNT_TARGET COUNT_CPU_FLAGS COUNT_BOARD COUNT_MACHINE)

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

separate_arguments(machine UNIX_COMMAND "${COUNT_MACHINE}")
list(POP_FRONT machine qemu)
find_program(count_tool_${qemu} ${qemu})
if(count_tool_${qemu})
  list(JOIN machine " " machine)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../runners/semihosting-run.sh ${count_tool_${qemu}}
      "${machine}")
endif()

set(COUNT_RUNTIME semihosting)
