# Prints, for .ci/lint, each platform of CMakePresets.json, one a line:
# its preset, and where its kind says that the compiler of the runtime's
# sources is not clang, the target that clang-tidy is to be told.
#   cmake -D SOURCE_DIR=dir -P lint-platforms.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../modules/platform-list.cmake)
count_read_platforms(${SOURCE_DIR})
set(lines)
foreach(platform IN LISTS COUNT_PLATFORMS)
  set(kind ${count_platform_${platform}_kind})
  set(target)
  if(COMMAND count_${kind}_clang_target)
    cmake_language(CALL count_${kind}_clang_target ${platform} target)
  endif()
  string(STRIP "${platform} ${target}" line)
  list(APPEND lines "${line}")
endforeach()
count_print_lines(${lines})
