# Linux without a C library: a static program on the project's own runtime
# (runtime/), whose start-up is a few instructions, over the system calls
# of COUNT_ABI (runtime/linux/<COUNT_ABI>/). On this machine's CPU, or,
# where the preset sets COUNT_TRIPLE, COUNT_QEMU and COUNT_CPU, on another
# one, as for linux-cross.cmake.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COUNT_ABI)
if(COUNT_TRIPLE)
  include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
else()
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_HOST_SYSTEM_PROCESSOR})
  set(CMAKE_CXX_COMPILER g++)
  set(CMAKE_ASM_COMPILER gcc)
  # This machine's own CPU, for the benchmark, where the CPU has one ABI,
  # whose folder has the CPU's name.
  set(COUNT_ABI ${CMAKE_HOST_SYSTEM_PROCESSOR} CACHE STRING "The runtime's system calls: runtime/linux/<COUNT_ABI>/")
endif()

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(COUNT_RUNTIME linux)
