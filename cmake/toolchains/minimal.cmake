# Linux without a C library: a static program on the project's own runtime
# (runtime/), whose start-up is a few instructions. On this machine's CPU,
# or, where the preset sets COUNT_TRIPLE and COUNT_QEMU, on another one, as
# for linux-cross.cmake.
if(COUNT_TRIPLE)
  include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
else()
  set(CMAKE_SYSTEM_NAME Linux)
  set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_HOST_SYSTEM_PROCESSOR})
  set(CMAKE_CXX_COMPILER g++)
  set(CMAKE_ASM_COMPILER gcc)
endif()

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(COUNT_RUNTIME linux)
