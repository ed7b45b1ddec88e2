# Tests of the builds for every platform in CMakePresets.json (see
# cmake/modules/platform-list.cmake). A setup test builds each platform's
# preset into platforms/<preset>/ of this build tree; where this machine
# lacks what a platform needs, a single skipped test, <preset>.tests, stands
# in for its tests and names the Debian packages to install. A platform's
# kind decides its tests: count_<kind>_tests(PRESET) in
# cmake/kinds/<kind>.cmake, with the helpers below.
set(count_platforms_dir ${CMAKE_BINARY_DIR}/platforms)
include(${PROJECT_SOURCE_DIR}/cmake/modules/platform-list.cmake)
count_read_platforms(${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
include(${CMAKE_CURRENT_LIST_DIR}/checks/kernel/kernel-tests.cmake)

# count_available(NAME NEED...): sets NAME_available when this machine has
# the programs and files named, and otherwise stands in for the test NAME.
function(count_available name)
  count_missing(missing ${ARGN})
  if(missing)
    count_left_out(${name} PACKAGES ${missing})
    set(${name}_available FALSE PARENT_SCOPE)
  else()
    set(${name}_available TRUE PARENT_SCOPE)
  endif()
endfunction()

# Marks the tests named as needing the build of preset.
function(count_needs_build preset)
  set_tests_properties(${ARGN} PROPERTIES FIXTURES_REQUIRED ${preset})
endfunction()

# Runs the harness's tables that the preset names (its "tables": Inputs,
# Outputs, Faults) against the preset's program, started the way its build
# says (count.command), with the platform's harness options and the cases
# its emulator cannot carry.
#   count_table_on(PRESET [FIXTURE name] [ENVIRONMENT var=value...])
# FIXTURE replaces the preset's build as what the tests need; ENVIRONMENT is
# set for the program by env, since gtest_discover_tests would keep only the
# first variable of an ENVIRONMENT property.
function(count_table_on preset)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FIXTURE" "ENVIRONMENT")
  if(NOT arg_FIXTURE)
    set(arg_FIXTURE ${preset})
  endif()
  set(tables ${count_platform_${preset}_tables})
  if(NOT tables)
    message(FATAL_ERROR "The platform ${preset} names none of the harness's tables")
  endif()
  list(TRANSFORM tables APPEND ".*")
  list(JOIN tables ":" filter)
  set(skips)
  foreach(case IN LISTS count_platform_${preset}_skips)
    set(reason "${count_platform_${preset}_skips_${case}}")
    list(APPEND skips "--skip=${case}:${reason}")
  endforeach()
  set(command @${count_platforms_dir}/${preset}/count.command)
  if(arg_ENVIRONMENT)
    set(command env ${arg_ENVIRONMENT} ${command})
  endif()
  gtest_discover_tests(count_tests
    TEST_PREFIX ${preset}.
    TEST_FILTER ${filter}
    EXTRA_ARGS ${count_platform_${preset}_harness} ${skips} ${count_strace} ${command}
    NO_PRETTY_VALUES
    PROPERTIES FIXTURES_REQUIRED ${arg_FIXTURE})
endfunction()

# The runtime's stream, where the preset's program is on it: its printf, as
# the preset's build runs its format_table, against this machine's C
# library's; the stream after one write of that longer output is lost, in
# format_after_a_lost_write; and the program's output in one write, which
# strace sees wherever an emulator makes the program's calls, in one_write.
function(count_stream_tests preset)
  set(command_file ${count_platforms_dir}/${preset}/tests/checks/format_table.command)
  add_test(NAME ${preset}.format
    COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/checks/same-output.sh $<TARGET_FILE:format_reference>
            ${command_file})
  set_tests_properties(${preset}.format PROPERTIES TIMEOUT 60)
  count_strace_test(${preset}.format_after_a_lost_write lost-write.sh $<TARGET_FILE:format_reference> ${command_file})
  count_strace_test(${preset}.one_write one-write.sh ${count_platforms_dir}/${preset}/count.command)
  count_needs_build(${preset} ${preset}.format ${preset}.format_after_a_lost_write ${preset}.one_write)
endfunction()

# The same printf calls as the runtime's format_table, on this machine's C
# library: what the runtime's output must match, byte for byte.
add_executable(format_reference checks/format_table.cpp)
target_link_libraries(format_reference PRIVATE count_warnings)

# Every platform: a build where this machine has all that it needs, and
# has taken the steps the platform names (files of the source tree that a
# command makes), then its kind's tests.
foreach(platform IN LISTS COUNT_PLATFORMS)
  # Whether or not it is tested here, so that the first summary says which
  # cases installing everything will still leave out, and what its kind
  # needs that no package gives.
  foreach(case IN LISTS count_platform_${platform}_skips)
    set(reason "${count_platform_${platform}_skips_${case}}")
    set_property(GLOBAL APPEND PROPERTY count_cannot_carry "${platform}.${case}: ${reason}")
  endforeach()
  set(kind ${count_platform_${platform}_kind})
  if(COMMAND count_${kind}_by_hand)
    cmake_language(CALL count_${kind}_by_hand ${platform})
  endif()
  count_missing(missing ${count_platform_${platform}_needs})
  set(steps)
  foreach(made IN LISTS count_platform_${platform}_steps)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${made})
      list(APPEND steps "${count_platform_${platform}_steps_${made}}")
    endif()
  endforeach()
  if(missing OR steps)
    count_left_out(${platform}.tests PACKAGES ${missing} STEPS ${steps})
    continue()
  endif()
  add_test(NAME ${platform}.build
    COMMAND ${CMAKE_COMMAND} -D PRESET=${platform} -D SOURCE_DIR=${PROJECT_SOURCE_DIR}
            -D BUILD_DIR=${count_platforms_dir}/${platform} -P ${PROJECT_SOURCE_DIR}/cmake/scripts/build-platform.cmake)
  set_tests_properties(${platform}.build PROPERTIES FIXTURES_SETUP ${platform})
  cmake_language(CALL count_${kind}_tests ${platform})
endforeach()
