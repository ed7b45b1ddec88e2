# Bare-metal images over semihosting, one board each: clang for the
# preset's COUNT_TARGET with its COUNT_CPU_FLAGS, linked by ld.lld, on the
# project's own runtime (runtime/semihosting/, with the board's folder
# COUNT_BOARD). This machine runs one under the qemu system emulator that
# the preset's vendor object names ("qemu", its program and the board's
# options), through cmake/runners/semihosting-run.sh: the emulator carries
# the program's output to its own standard output and its status to its
# own.
set(CMAKE_SYSTEM_NAME Generic)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${COUNT_TARGET}")
set(CMAKE_EXECUTABLE_SUFFIX_CXX .elf)

set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_ASM_COMPILER clang)
set(CMAKE_CXX_COMPILER_TARGET ${COUNT_TARGET})
set(CMAKE_ASM_COMPILER_TARGET ${COUNT_TARGET})
set(CMAKE_CXX_FLAGS_INIT "${COUNT_CPU_FLAGS}")
set(CMAKE_ASM_FLAGS_INIT "${COUNT_CPU_FLAGS}")
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COUNT_TARGET COUNT_CPU_FLAGS)

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

# The emulator, from the vendor object of the preset, COUNT_PRESET; a
# check of the compiler runs nothing, and has none.
function(count_board_emulator variable)
  get_filename_component(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../.. ABSOLUTE)
  include(${source}/cmake/modules/platform-list.cmake)
  count_read_platforms(${source} 0.0.0)
  separate_arguments(options UNIX_COMMAND "${count_platform_${COUNT_PRESET}_qemu}")
  list(POP_FRONT options qemu)
  find_program(count_tool_${qemu} ${qemu})
  if(count_tool_${qemu})
    list(JOIN options " " machine)
    set(${variable} ${source}/cmake/runners/semihosting-run.sh ${count_tool_${qemu}} "${machine}"
        PARENT_SCOPE)
  endif()
endfunction()
if(COUNT_PRESET)
  count_board_emulator(CMAKE_CROSSCOMPILING_EMULATOR)
endif()

set(COUNT_RUNTIME semihosting)
