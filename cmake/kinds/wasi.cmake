# WebAssembly (WASI preview 1) on the project's own runtime (runtime/wasi/),
# with no C library; built by wasi.cmake, run under node through
# cmake/runners/wasi-run.mjs.
include_guard(GLOBAL)

# WASI's runner must leave a blocking standard output blocking: the
# module, started on a full pipe, waits for the reader.
function(count_wasi_runner_test preset)
  add_test(NAME ${preset}.stays_blocking
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/checks/stays-blocking.sh ${count_platforms_dir}/${preset}/count.command)
  set_tests_properties(${preset}.stays_blocking PROPERTIES TIMEOUT 30)
  count_needs_build(${preset} ${preset}.stays_blocking)
endfunction()

# The harness's tables that the preset names, the runtime's printf against
# this machine's C library's, the output in one write, the runner, what the
# module asks of its host, and the module under a host of the tests' own
# that answers as node never does. strace injects into the calls that node
# makes for the module, and sees its writes among node's own.
function(count_wasi_tests preset)
  count_table_on(${preset})
  count_stream_tests(${preset})
  count_wasi_runner_test(${preset})
  foreach(check IN ITEMS module host)
    add_test(NAME ${preset}.${check}
      COMMAND ${count_tool_node} ${PROJECT_SOURCE_DIR}/tests/checks/wasi-${check}.mjs
              ${count_platforms_dir}/${preset}/count.wasm)
    set_tests_properties(${preset}.${check} PROPERTIES TIMEOUT 30)
  endforeach()
  count_needs_build(${preset} ${preset}.module ${preset}.host)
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
