# Bare-metal Arm Cortex-M3 (Armv7-M): an image for the MPS2 board's AN385,
# compiled by clang for Thumb and linked by ld.lld, run on this machine by
# qemu-system-arm through cortex-m-run.sh. The program runs on the
# project's own runtime (runtime/), over Arm semihosting: the emulator
# carries its output to its own standard output and its status to its own.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_EXECUTABLE_SUFFIX_CXX .elf)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_ASM_COMPILER clang)
set(CMAKE_CXX_COMPILER_TARGET thumbv7m-none-eabi)
set(CMAKE_ASM_COMPILER_TARGET thumbv7m-none-eabi)
set(CMAKE_CXX_FLAGS_INIT -mcpu=cortex-m3)
set(CMAKE_ASM_FLAGS_INIT -mcpu=cortex-m3)

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

find_program(count_tool_qemu-system-arm qemu-system-arm)
if(count_tool_qemu-system-arm)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/cortex-m-run.sh ${count_tool_qemu-system-arm})
endif()

set(COUNT_RUNTIME semihosting)
