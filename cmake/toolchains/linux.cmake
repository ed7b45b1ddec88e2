# Linux without a C library: a static program on the project's own runtime
# (runtime/), whose start-up is a few instructions, over the system calls
# of COUNT_ABI (runtime/linux/<COUNT_ABI>/), for the CPU of linux-cpu.cmake,
# built by Debian's gcc for COUNT_TRIPLE.
include(${CMAKE_CURRENT_LIST_DIR}/linux-cpu.cmake)
set(CMAKE_CXX_COMPILER ${COUNT_TRIPLE}-g++)
set(CMAKE_ASM_COMPILER ${COUNT_TRIPLE}-gcc)

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(COUNT_RUNTIME linux)
