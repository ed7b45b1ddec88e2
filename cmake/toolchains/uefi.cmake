# UEFI applications for COUNT_UEFI_CPU (x86_64 or aarch64): compiled by clang
# for the CPU's Windows target, whose PE images and calling convention are
# those of UEFI, and linked by lld-link. The program runs on the project's
# own runtime (runtime/), since there is no C library for UEFI here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COUNT_UEFI_CPU)
if(NOT COUNT_UEFI_CPU MATCHES "^(x86_64|aarch64)$")
  message(FATAL_ERROR "COUNT_UEFI_CPU is \"${COUNT_UEFI_CPU}\": it must be x86_64 or aarch64")
endif()

set(CMAKE_SYSTEM_NAME UEFI)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})  # for Platform/UEFI*.cmake
set(CMAKE_SYSTEM_PROCESSOR ${COUNT_UEFI_CPU})
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_ASM_COMPILER clang)
set(CMAKE_CXX_COMPILER_TARGET ${COUNT_UEFI_CPU}-unknown-windows)
set(CMAKE_ASM_COMPILER_TARGET ${COUNT_UEFI_CPU}-unknown-windows)

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(COUNT_RUNTIME uefi)
