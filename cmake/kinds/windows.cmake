# Windows with Debian's mingw-w64, run under wine; built by windows.cmake.
include_guard(GLOBAL)

# wine's background services inherit the descriptors of the first program
# that needs them and keep them while the server lives, so a test's pipes
# would stay open for seconds: the server and services start first, with
# nothing of a test's, and stop at the end. The prefix lives in the build
# tree, never in the user's home; WINEDEBUG=-all keeps wine's own notes off
# the program's standard error. Debian 13's wine (10.0) aborts, in its
# server and in every program it runs, wherever TMPDIR is set, even to
# /tmp. The environment is in env's words.
function(count_windows_environment variable prefix)
  set(${variable} -u TMPDIR WINEPREFIX=${prefix} WINEDEBUG=-all PARENT_SCOPE)
endfunction()

# The harness's tables that the preset names, inside a fixture that starts
# wine's server first. No harness options: under wine, a write to a full
# pipe waits and delivers, so the tables' ordinary outcomes hold.
function(count_windows_tests preset)
  count_windows_environment(environment ${count_platforms_dir}/${preset}/wine)
  foreach(step IN ITEMS start stop)
    add_test(NAME ${preset}.wine_${step}
      COMMAND env ${environment} sh ${PROJECT_SOURCE_DIR}/tests/checks/wine-server.sh ${step}
              ${count_platform_${preset}_COUNT_WINE})
  endforeach()
  set_tests_properties(${preset}.wine_start PROPERTIES
    FIXTURES_SETUP ${preset}.wine FIXTURES_REQUIRED ${preset} TIMEOUT 120)
  set_tests_properties(${preset}.wine_stop PROPERTIES FIXTURES_CLEANUP ${preset}.wine)
  count_table_on(${preset} FIXTURE ${preset}.wine ENVIRONMENT ${environment})
endfunction()

# The program, stripped, in a flat .zip with README.txt and LICENSE.txt.
function(count_windows_pack out)
  count_pack_flat_zip(${out} STRIP windows.txt README.txt LICENSE.txt)
endfunction()

# The archive's count.exe, run as the tests run the build's: between the
# server's start and its stop.
function(count_windows_try preset build file work variable)
  count_windows_environment(environment ${work}/wine)
  set(server sh ${PROJECT_SOURCE_DIR}/tests/checks/wine-server.sh)
  set(loader ${count_platform_${preset}_COUNT_WINE})
  count_try_step(${variable} ${preset} ${file} ${work} env ${environment} ${server} start ${loader})
  count_try_program(${variable} ${preset} ${build} ${file} ${work} MEMBER count.exe ENVIRONMENT ${environment})
  count_try_step(${variable} ${preset} ${file} ${work} env ${environment} ${server} stop ${loader})
  return(PROPAGATE ${variable})
endfunction()
