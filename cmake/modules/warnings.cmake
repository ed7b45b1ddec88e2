# Warnings for every target of ours; presets and CI make them errors through
# CMAKE_COMPILE_WARNING_AS_ERROR.
# count_warning_options is the list, for what a test compiles outside a
# target (the kernel test's init).
set(count_warning_options -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wcast-qual -Wformat=2
    -Wold-style-cast -Wundef)
add_library(count_warnings INTERFACE)
target_compile_options(count_warnings INTERFACE "$<$<CXX_COMPILER_ID:GNU,Clang>:${count_warning_options}>")
