# Real-mode DOS .COM programs, compiled by clang as 16-bit code for a 386 or
# later and linked by ld.lld into a flat image. The program runs on the
# project's own runtime (runtime/), since there is no C library for DOS here.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_ASM_COMPILER clang)
set(CMAKE_CXX_COMPILER_TARGET i386-unknown-none-code16)
set(CMAKE_ASM_COMPILER_TARGET i386-unknown-none-code16)
# clang's default for this target is a 686, whose cmov a 386 lacks.
set(CMAKE_CXX_FLAGS_INIT "-march=i386")
set(CMAKE_ASM_FLAGS_INIT "-march=i386")

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(COUNT_RUNTIME dos)
