# Linux without a C library, on this machine's CPU: a static program on the
# project's own runtime (runtime/), whose start-up is a few instructions.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CMAKE_HOST_SYSTEM_PROCESSOR})
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_ASM_COMPILER gcc)

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(COUNT_RUNTIME linux)
