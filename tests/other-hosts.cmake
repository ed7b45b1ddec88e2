# Tests of the builds for other hosts. Each host's preset is built into
# build/<preset>/ by a setup test; where a tool it needs is missing, a single
# skipped test stands in for its tests and says what is missing.

function(count_other_host preset)
  set(missing)
  foreach(tool IN LISTS ARGN)
    find_program(tool_path_${tool} ${tool})
    if(NOT tool_path_${tool})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing ", " missing)
    message(STATUS "${preset} tests skipped: not found: ${missing}")
    add_test(NAME ${preset}.skipped COMMAND ${CMAKE_COMMAND} -E echo "skipped: not found: ${missing}")
    set_tests_properties(${preset}.skipped PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: ")
    set(${preset}_available FALSE PARENT_SCOPE)
    return()
  endif()
  add_test(NAME ${preset}.build COMMAND ${CMAKE_COMMAND} --workflow --preset ${preset}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(${preset}.build PROPERTIES FIXTURES_SETUP ${preset})
  set(${preset}_available TRUE PARENT_SCOPE)
endfunction()

# Marks the tests named as needing the build of preset.
function(count_needs_build preset)
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED ${preset})
endfunction()

count_other_host(dos clang++ ld.lld dosbox)
if(dos_available)
  set(dos ${PROJECT_SOURCE_DIR}/build/dos)
  set(dos_test sh ${CMAKE_CURRENT_SOURCE_DIR}/dos/dos-test.sh)
  add_test(NAME dos.output COMMAND ${dos_test} 0 $<TARGET_FILE:count> ${dos}/COUNT.COM)
  add_test(NAME dos.stdout_closed COMMAND ${dos_test} 1 - ${dos}/tests/dos/NOSTDOUT.COM ${dos}/COUNT.COM)
  add_test(NAME dos.format COMMAND ${dos_test} 0 $<TARGET_FILE:format_table> ${dos}/tests/dos/FMTTEST.COM)
  count_needs_build(dos dos.output dos.stdout_closed dos.format)
endif()
