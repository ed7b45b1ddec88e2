# WebAssembly for WASI (preview 1), built by clang, run on this machine by
# node through cmake/runners/wasi-run.mjs; the wasi and wasi-libc
# toolchains include this.
set(CMAKE_SYSTEM_NAME WASI)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})  # for Platform/WASI.cmake
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# A program is a module, count.wasm. Said here rather than in our
# Platform/WASI.cmake: newer CMake (3.31 on Debian 13) brings a WASI platform
# file of its own, which it reads instead, and which sets no suffix.
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
# No name section: names only help a debugger, and they are most of the
# module's bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT -Wl,--strip-all)

find_program(count_tool_node node)
if(count_tool_node)
  # node warns on standard error that its WASI is experimental.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${count_tool_node} --no-warnings ${CMAKE_CURRENT_LIST_DIR}/../runners/wasi-run.mjs)
endif()
