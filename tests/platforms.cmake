# Tests of the builds for every platform in CMakePresets.json (see
# cmake/modules/platforms.cmake). A setup test builds each platform's preset
# into platforms/<preset>/ of this build tree; where this machine lacks what
# a platform needs, a single skipped test, <preset>.tests, stands in for its
# tests and names the Debian packages to install.
set(count_platforms_dir ${CMAKE_BINARY_DIR}/platforms)
include(${PROJECT_SOURCE_DIR}/cmake/modules/platforms.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/modules/missing.cmake)

# count_available(NAME NEED...): sets NAME_available when this machine has
# the programs and files named, and otherwise stands in NAME.tests.
function(count_available name)
  count_missing(missing ${ARGN})
  if(missing)
    count_install_hint(hint "${missing}")
    count_skipped_test(${name}.tests "${hint}")
    set(${name}_available FALSE PARENT_SCOPE)
  else()
    set(${name}_available TRUE PARENT_SCOPE)
  endif()
endfunction()

# Marks the tests named as needing the build of preset.
function(count_needs_build preset)
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED ${preset})
endfunction()

# Runs the harness's table against the preset's program, started the way its
# build says (count.command), with the platform's harness options and the
# cases its emulator cannot carry.
#   count_table_on(PRESET [FIXTURE name] [FILTER pattern] [ENVIRONMENT var=value...] [ARGS arg...])
# FIXTURE replaces the preset's build as what the tests need; FILTER the
# tables to run (by default the main one); ENVIRONMENT is set for the
# program by env, since gtest_discover_tests would keep only the first
# variable of an ENVIRONMENT property; ARGS go to the harness too.
function(count_table_on preset)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FIXTURE;FILTER" "ENVIRONMENT;ARGS")
  if(NOT arg_FIXTURE)
    set(arg_FIXTURE ${preset})
  endif()
  if(NOT arg_FILTER)
    set(arg_FILTER "Count/*")
  endif()
  set(skips ${count_platform_${preset}_skips})
  list(TRANSFORM skips PREPEND --skip=)
  set(command @${count_platforms_dir}/${preset}/count.command)
  if(arg_ENVIRONMENT)
    set(command env ${arg_ENVIRONMENT} ${command})
  endif()
  gtest_discover_tests(count_tests
    TEST_PREFIX ${preset}.
    TEST_FILTER ${arg_FILTER}
    EXTRA_ARGS ${count_platform_${preset}_harness} ${skips} ${arg_ARGS} ${command}
    NO_PRETTY_VALUES
    PROPERTIES FIXTURES_REQUIRED ${arg_FIXTURE})
endfunction()

# The checks of a build on the project's own runtime, beside the table:
# injected faults, printf against this machine's C library's, the output in
# one write, and a refused exit that ends on a trap.
#   count_runtime_checks(PRESET [EMULATOR...])
# strace injects into the calls that an emulator makes for the program.
function(count_runtime_checks preset)
  set(program ${count_platforms_dir}/${preset}/count)
  count_table_on(${preset} FILTER "Count/*:Faults/*" ARGS ${count_strace})
  add_test(NAME ${preset}.format
    COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/same-output.sh $<TARGET_FILE:format_table>
            ${ARGN} ${count_platforms_dir}/${preset}/tests/format_table)
  count_strace_test(${preset}.one_write one-write.sh ${ARGN} ${program})
  count_strace_test(${preset}.exit_refused exit-refused.sh ${ARGN} ${program})
  count_needs_build(${preset} ${preset}.format ${preset}.one_write ${preset}.exit_refused)
endfunction()

# The same printf calls as the runtime's format_table, on this machine's C
# library: what the runtime's output must match, byte for byte.
add_executable(format_table format_table.cpp)
target_link_libraries(format_table PRIVATE count_warnings)

# Every platform: a build where this machine has what it needs, and the
# main table on it, here or, for those with more to it, below; DOS has
# tests of its own.
foreach(platform IN LISTS COUNT_PLATFORMS)
  set(needs ${count_platform_${platform}_build} ${count_platform_${platform}_run})
  if(platform STREQUAL "dos")
    # Each of its emulators is checked for on its own, in dos-tests.cmake.
    set(needs ${count_platform_dos_build})
  endif()
  count_available(${platform} ${needs})
  if(NOT ${platform}_available)
    continue()
  endif()
  add_test(NAME ${platform}.build
    COMMAND ${CMAKE_COMMAND} -D PRESET=${platform} -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
            -D BUILD_DIR=${count_platforms_dir}/${platform} -P ${PROJECT_SOURCE_DIR}/cmake/scripts/build-platform.cmake)
  set_tests_properties(${platform}.build PROPERTIES FIXTURES_SETUP ${platform})
  if(NOT platform MATCHES "^(dos|win64|minimal|minimal-aarch64|minimal-riscv64)$")
    count_table_on(${platform})
  endif()
endforeach()

if(dos_available)
  include(dos/dos-tests.cmake)
endif()

# The runtime has a Linux back end for some CPUs only; minimal builds for
# this machine's.
if(minimal_available AND NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/runtime/linux/${CMAKE_HOST_SYSTEM_PROCESSOR})
  set_tests_properties(minimal.build PROPERTIES DISABLED TRUE)
  count_skipped_test(minimal.tests "the runtime has no Linux back end for ${CMAKE_HOST_SYSTEM_PROCESSOR}")
elseif(minimal_available)
  count_runtime_checks(minimal)
  # Its layout is the linker's, told to save pages: none may be both
  # writable and executable, the stack included.
  add_test(NAME minimal.write_xor_execute
    COMMAND sh -c "segments=$(readelf -lW \"$0\" | grep -E '^ *(LOAD|GNU_STACK)') && ! echo \"$segments\" | grep ' RWE '"
            ${count_platforms_dir}/minimal/count)
  count_needs_build(minimal minimal.write_xor_execute)
endif()

# qemu hands a refused exit_group of its own back to the program.
if(minimal-aarch64_available)
  count_runtime_checks(minimal-aarch64 ${tool_path_qemu-aarch64})
endif()
if(minimal-riscv64_available)
  count_runtime_checks(minimal-riscv64 ${tool_path_qemu-riscv64})
endif()

# The module on the project's runtime: its printf against this machine's C
# library's, and what it asks of its host.
if(minimal-wasi_available)
  add_test(NAME minimal-wasi.format
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/same-output.sh $<TARGET_FILE:format_table>
            ${tool_path_node} --no-warnings ${PROJECT_SOURCE_DIR}/cmake/toolchains/wasi-run.mjs
            ${count_platforms_dir}/minimal-wasi/tests/format_table.wasm)
  add_test(NAME minimal-wasi.module
    COMMAND ${tool_path_node} ${CMAKE_CURRENT_LIST_DIR}/wasi-module.mjs ${count_platforms_dir}/minimal-wasi/count.wasm)
  count_needs_build(minimal-wasi minimal-wasi.format minimal-wasi.module)
endif()

if(win64_available)
  # wine's background services inherit the descriptors of the first program
  # that needs them and keep them while the server lives, so a test's pipes
  # would stay open for seconds: the server and services start first, with
  # nothing of a test's, and stop at the end. The prefix lives in this
  # build tree, never in the user's home; WINEDEBUG=-all keeps wine's own
  # notes off the program's standard error.
  set(wine_environment WINEPREFIX=${count_platforms_dir}/win64/wine WINEDEBUG=-all)
  foreach(step IN ITEMS start stop)
    add_test(NAME win64.wine_${step}
      COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/wine-server.sh ${step} ${tool_path_wineserver} ${tool_path_wine64})
    set_tests_properties(win64.wine_${step} PROPERTIES ENVIRONMENT "${wine_environment}")
  endforeach()
  set_tests_properties(win64.wine_start PROPERTIES FIXTURES_SETUP wine FIXTURES_REQUIRED win64 TIMEOUT 120)
  set_tests_properties(win64.wine_stop PROPERTIES FIXTURES_CLEANUP wine)
  # No --c-library-gives-up: under wine, a write to a full pipe waits and
  # delivers, so the table's ordinary outcomes hold.
  count_table_on(win64 FIXTURE wine ENVIRONMENT ${wine_environment})
endif()
