# Linux without a C library: a static program on the project's own runtime
# (runtime/), whose start-up is a few instructions, over the system calls
# of COUNT_ABI (runtime/linux/<COUNT_ABI>/), for the CPU of linux-cpu.cmake.
# The preset chooses how it is built:
#   COUNT_COMPILER         gcc (where it names none): Debian's cross gcc for
#                          COUNT_TRIPLE, with its binutils' ld and strip; or
#                          clang, or clang-<version>, for the target
#                          COUNT_TRIPLE, with llvm-strip of that version
#   COUNT_LINKER           clang's linker: lld (of the same version), or
#                          the name of a binutils ld where lld cannot link
#                          for the CPU (<triplet>-ld)
#   COUNT_COMPILE_OPTIONS  options of every compile, the assembler's
#                          included, and of the link, which the compiler
#                          drives: those that choose the ABI (-mabi=n32)
#   COUNT_LINK_OPTIONS     options of the link alone, after this file's own
include(${CMAKE_CURRENT_LIST_DIR}/linux-cpu.cmake)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COUNT_COMPILER COUNT_LINKER COUNT_COMPILE_OPTIONS COUNT_LINK_OPTIONS)

if(NOT COUNT_COMPILER OR COUNT_COMPILER STREQUAL "gcc")
  if(COUNT_LINKER)
    message(FATAL_ERROR "gcc links with its own binutils: COUNT_LINKER is clang's")
  endif()
  set(CMAKE_CXX_COMPILER ${COUNT_TRIPLE}-g++)
  set(CMAKE_ASM_COMPILER ${COUNT_TRIPLE}-gcc)
  set(strip ${COUNT_TRIPLE}-strip)
elseif(COUNT_COMPILER MATCHES "^clang(-[0-9]+)?$")
  set(version "${CMAKE_MATCH_1}")
  set(CMAKE_CXX_COMPILER clang++${version})
  set(CMAKE_ASM_COMPILER clang${version})
  set(CMAKE_CXX_COMPILER_TARGET ${COUNT_TRIPLE})
  set(CMAKE_ASM_COMPILER_TARGET ${COUNT_TRIPLE})
  # binutils' strip reads only its own CPU's programs, and this machine's
  # would leave a foreign program as it is.
  set(strip llvm-strip${version})
  if(COUNT_LINKER STREQUAL "lld")
    set(linker -fuse-ld=lld)
  elseif(COUNT_LINKER)
    find_program(count_tool_${COUNT_LINKER} ${COUNT_LINKER} REQUIRED)
    set(linker --ld-path=${count_tool_${COUNT_LINKER}})
  else()
    message(FATAL_ERROR "A clang preset names its linker, COUNT_LINKER: lld, or a binutils ld")
  endif()
else()
  message(FATAL_ERROR "COUNT_COMPILER is gcc, clang or clang-<version>, not \"${COUNT_COMPILER}\"")
endif()
find_program(CMAKE_STRIP ${strip})

# Set, not added to, since CMake reads this file more than once.
set(CMAKE_CXX_FLAGS_INIT "${COUNT_COMPILE_OPTIONS}")
set(CMAKE_ASM_FLAGS_INIT "${COUNT_COMPILE_OPTIONS}")
string(JOIN " " CMAKE_EXE_LINKER_FLAGS_INIT ${CMAKE_EXE_LINKER_FLAGS_INIT} ${linker} ${COUNT_LINK_OPTIONS})

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(COUNT_RUNTIME linux)
