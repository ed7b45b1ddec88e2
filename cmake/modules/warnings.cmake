# Warnings for every target of ours; presets and CI make them errors through
# CMAKE_COMPILE_WARNING_AS_ERROR.
add_library(count_warnings INTERFACE)
target_compile_options(count_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wcast-qual -Wformat=2 -Wold-style-cast -Wundef>)
