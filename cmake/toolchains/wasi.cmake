# WebAssembly for WASI (preview 1) on the project's own runtime (runtime/),
# with no C library, so that the module imports only the calls the runtime
# makes.
include(${CMAKE_CURRENT_LIST_DIR}/wasm32.cmake)
set(CMAKE_ASM_COMPILER clang)
set(CMAKE_ASM_COMPILER_TARGET wasm32-wasi)

# Nothing links without the runtime, so check the compiler without linking.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(COUNT_RUNTIME wasi)
