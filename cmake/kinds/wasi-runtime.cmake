# WebAssembly (WASI preview 1) on the project's own runtime (runtime/wasi/),
# with no C library; built by wasi-runtime.cmake, run as wasi's is.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/wasi.cmake)

# The table, the injected faults, the runtime's printf against this
# machine's C library's, the runner, what the module asks of its host, and
# the module under a host of the tests' own that answers as node never
# does. strace injects into the calls that node makes for the module.
function(count_wasi-runtime_tests preset)
  count_table_on(${preset})
  count_table_on(${preset} FILTER "Faults/*" ARGS ${count_strace})
  count_format_test(${preset})
  count_wasi_runner_test(${preset})
  foreach(check IN ITEMS module host)
    add_test(NAME ${preset}.${check}
      COMMAND ${count_tool_node} ${PROJECT_SOURCE_DIR}/tests/wasi-${check}.mjs ${count_platforms_dir}/${preset}/count.wasm)
    set_tests_properties(${preset}.${check} PROPERTIES TIMEOUT 30)
  endforeach()
  count_needs_build(${preset} ${preset}.module ${preset}.host)
endfunction()

# As wasi's.
function(count_wasi-runtime_pack out)
  count_pack_program(${out})
endfunction()

function(count_wasi-runtime_try preset build file work variable)
  count_try_program(${variable} ${preset} ${build} ${file} ${work})
  return(PROPAGATE ${variable})
endfunction()
