# Prints, for .ci/run, the setup steps that the tests need beside the
# packages (commands run in the source folder, such as
# npm ci --prefix tests/checks/dos): those that the platforms of
# CMakePresets.json name, and those of its top-level vendor object, one a
# line, each once.
#   cmake -D SOURCE_DIR=dir -P setup-steps.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../modules/platform-list.cmake)
count_read_platforms(${SOURCE_DIR})
set(steps)
foreach(platform IN LISTS COUNT_PLATFORMS)
  foreach(made IN LISTS count_platform_${platform}_steps)
    list(APPEND steps "${count_platform_${platform}_steps_${made}}")
  endforeach()
endforeach()
foreach(step IN LISTS COUNT_STEPS)
  list(APPEND steps "${count_step_${step}}")
endforeach()
count_print_lines(${steps})
