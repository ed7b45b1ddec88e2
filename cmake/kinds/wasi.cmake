# WebAssembly (WASI preview 1) on wasi-libc, run under node through
# cmake/toolchains/wasi-run.mjs; built by wasi.cmake.
include_guard(GLOBAL)

# WASI's runner must leave a blocking standard output blocking: the
# module, started on a full pipe, waits for the reader.
function(count_wasi_runner_test preset)
  add_test(NAME ${preset}.stays_blocking
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/stays-blocking.sh ${count_platforms_dir}/${preset}/count.command)
  set_tests_properties(${preset}.stays_blocking PROPERTIES TIMEOUT 30)
  count_needs_build(${preset} ${preset}.stays_blocking)
endfunction()

# The main table, and the runner.
function(count_wasi_tests preset)
  count_table_on(${preset})
  count_wasi_runner_test(${preset})
endfunction()

# The module itself, linked without its name section.
function(count_wasi_pack out)
  count_pack_program(${out})
endfunction()

# The module, run as count.command runs the build's.
function(count_wasi_try preset build file work variable)
  count_try_program(${variable} ${preset} ${build} ${file} ${work})
  return(PROPAGATE ${variable})
endfunction()
