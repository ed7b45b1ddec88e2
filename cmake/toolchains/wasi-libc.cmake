# WebAssembly for WASI (preview 1) on Debian's wasi-libc and libc++ for
# wasm32.
include(${CMAKE_CURRENT_LIST_DIR}/wasm32.cmake)
set(CMAKE_SYSROOT /usr)
# This libc++ is built without exceptions, which WASI preview 1 lacks.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
