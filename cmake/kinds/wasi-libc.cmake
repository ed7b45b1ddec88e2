# WebAssembly (WASI preview 1) on wasi-libc, run as wasi's is; built by
# wasi-libc.cmake. It tests what the program makes of a C library for
# WebAssembly; the released module is wasi's.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/wasi.cmake)

# The harness's tables that the preset names, and the runner.
function(count_wasi-libc_tests preset)
  count_table_on(${preset})
  count_wasi_runner_test(${preset})
endfunction()
