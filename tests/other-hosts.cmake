# Tests of the builds for other hosts. Each host's preset is built into
# hosts/<preset>/ of this build tree by a setup test; where a tool it needs
# is missing, a single skipped test stands in for its tests and says what is
# missing.
set(count_hosts ${CMAKE_BINARY_DIR}/hosts)
include(${PROJECT_SOURCE_DIR}/cmake/missing.cmake)

# count_available(NAME TOOL... [FILES path...]): sets NAME_available when
# this machine has the programs and files named, and otherwise stands in a
# skipped test, NAME.tests, for the tests that need them.
function(count_available name)
  count_missing(missing ${ARGN})
  if(missing)
    count_skipped_test(${name}.tests "not found: ${missing}")
    set(${name}_available FALSE PARENT_SCOPE)
  else()
    set(${name}_available TRUE PARENT_SCOPE)
  endif()
endfunction()

# count_other_host(PRESET TOOL... [FILES path...]): what building and running
# the preset needs; where all is there, a setup test builds it.
function(count_other_host preset)
  count_available(${preset} ${ARGN})
  set(${preset}_available ${${preset}_available} PARENT_SCOPE)
  if(NOT ${preset}_available)
    return()
  endif()
  add_test(NAME ${preset}.build
    COMMAND ${CMAKE_COMMAND} -D PRESET=${preset} -D SOURCE_DIR=${PROJECT_SOURCE_DIR} -D BUILD_DIR=${count_hosts}/${preset}
            -P ${PROJECT_SOURCE_DIR}/cmake/build-host.cmake)
  set_tests_properties(${preset}.build PROPERTIES FIXTURES_SETUP ${preset})
endfunction()

# Marks the tests named as needing the build of preset.
function(count_needs_build preset)
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED ${preset})
endfunction()

# Runs the harness's table against the preset's program, started the way its
# build says (count.command).
#   count_table_on(PRESET [FIXTURE name] [ENVIRONMENT var=value] [FILTER pattern] [ARGS arg...])
# FIXTURE replaces the preset's build as what the tests need; FILTER the
# tables to run (by default the main one); ARGS go to the harness, such as
# the --skip of each case that the emulator cannot carry.
function(count_table_on preset)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FIXTURE;ENVIRONMENT;FILTER" "ARGS")
  if(NOT arg_FIXTURE)
    set(arg_FIXTURE ${preset})
  endif()
  if(NOT arg_FILTER)
    set(arg_FILTER "Count/*")
  endif()
  set(properties FIXTURES_REQUIRED ${arg_FIXTURE})
  if(arg_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT ${arg_ENVIRONMENT})
  endif()
  gtest_discover_tests(count_tests
    TEST_PREFIX ${preset}.
    TEST_FILTER ${arg_FILTER}
    EXTRA_ARGS ${arg_ARGS} @${count_hosts}/${preset}/count.command
    NO_PRETTY_VALUES
    PROPERTIES ${properties})
endfunction()

count_other_host(dos clang++ ld.lld)
if(dos_available)
  include(dos/dos-tests.cmake)
endif()

# The own runtime has a Linux back end for some CPUs only.
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/runtime/linux/${CMAKE_HOST_SYSTEM_PROCESSOR})
  count_other_host(minimal)
else()
  count_skipped_test(minimal.tests "the runtime has no Linux back end for ${CMAKE_HOST_SYSTEM_PROCESSOR}")
endif()
if(minimal_available)
  count_table_on(minimal FILTER "Count/*:Faults/*" ARGS ${count_strace})
  count_strace_test(minimal.one_write one-write.sh ${count_hosts}/minimal/count)
  count_strace_test(minimal.exit_refused exit-refused.sh ${count_hosts}/minimal/count)
  # Its layout is the linker's, told to save pages: none may be both
  # writable and executable, the stack included.
  add_test(NAME minimal.write_xor_execute
    COMMAND sh -c "segments=$(readelf -lW \"$0\" | grep -E '^ *(LOAD|GNU_STACK)') && ! echo \"$segments\" | grep ' RWE '"
            ${count_hosts}/minimal/count)
  count_needs_build(minimal minimal.one_write minimal.exit_refused minimal.write_xor_execute)
endif()

count_other_host(minimal-aarch64 aarch64-linux-gnu-g++ aarch64-linux-gnu-gcc qemu-aarch64)
if(minimal-aarch64_available)
  count_table_on(minimal-aarch64)
  count_strace_test(minimal-aarch64.one_write one-write.sh ${tool_path_qemu-aarch64} ${count_hosts}/minimal-aarch64/count)
  # qemu hands a refused exit_group of its own back to the program.
  count_strace_test(minimal-aarch64.exit_refused exit-refused.sh ${tool_path_qemu-aarch64}
                    ${count_hosts}/minimal-aarch64/count)
  count_needs_build(minimal-aarch64 minimal-aarch64.one_write minimal-aarch64.exit_refused)
endif()

# Linux on other CPUs: every preset that inherits linux-cross, read from the
# presets themselves, so that they are the one list of these hosts.
file(READ ${PROJECT_SOURCE_DIR}/CMakePresets.json presets)
string(JSON last LENGTH "${presets}" configurePresets)
math(EXPR last "${last} - 1")
foreach(i RANGE ${last})
  string(JSON inherits ERROR_VARIABLE no_parent GET "${presets}" configurePresets ${i} inherits)
  if(inherits STREQUAL "linux-cross")
    string(JSON preset GET "${presets}" configurePresets ${i} name)
    string(JSON triple GET "${presets}" configurePresets ${i} cacheVariables COUNT_TRIPLE)
    string(JSON qemu GET "${presets}" configurePresets ${i} cacheVariables COUNT_QEMU)
    count_other_host(${preset} ${triple}-g++ qemu-${qemu})
    if(${preset}_available)
      count_table_on(${preset} ARGS --c-library-gives-up)
    endif()
  endif()
endforeach()

count_other_host(wasi clang++ wasm-ld node FILES /usr/lib/wasm32-wasi/libc.a /usr/lib/wasm32-wasi/libc++.a)
if(wasi_available)
  count_table_on(wasi ARGS --c-library-gives-up
    "--skip=stdout_closed:node opens /dev/null on a closed descriptor 0, 1 or 2 before the module runs, so the module finds a working standard output"
    "--skip=reader_gone:node ignores SIGPIPE, so a vanished reader shows as a failed write, status 1")
endif()

count_other_host(win64 x86_64-w64-mingw32-g++ wine64 wineserver)
if(win64_available)
  # wine's background services inherit the descriptors of the first program
  # that needs them and keep them while the server lives, so a test's pipes
  # would stay open for seconds. Start the server and services first, with
  # nothing of a test's, and stop them at the end. The prefix lives in the
  # build folder, never in the user's home; WINEDEBUG=-all keeps wine's own
  # notes off the program's standard error.
  set(wine_prefix WINEPREFIX=${count_hosts}/win64/wine)
  add_test(NAME win64.wine_start
    COMMAND sh -c "{ mkdir -p \"$WINEPREFIX\" && \"$0\" -p && \"$1\" wineboot; } </dev/null >/dev/null 2>&1"
            ${tool_path_wineserver} ${tool_path_wine64})
  add_test(NAME win64.wine_stop COMMAND ${tool_path_wineserver} -k)
  set_tests_properties(win64.wine_start win64.wine_stop PROPERTIES ENVIRONMENT "${wine_prefix};WINEDEBUG=-all")
  set_tests_properties(win64.wine_start PROPERTIES FIXTURES_SETUP wine FIXTURES_REQUIRED win64 TIMEOUT 120)
  set_tests_properties(win64.wine_stop PROPERTIES FIXTURES_CLEANUP wine)
  count_table_on(win64 FIXTURE wine ENVIRONMENT "${wine_prefix}\\;WINEDEBUG=-all" ARGS
    "--skip=env_cleared:wine needs WINEPREFIX and HOME, and without them sets up a new prefix in the user's home"
    "--skip=reader_gone:wine ignores SIGPIPE for the programs it runs, so a vanished reader shows as a failed write, status 1"
    "--skip=full_socket_send_timeout:wine waits on a full socket itself, past the send timeout that the parent set")
endif()
