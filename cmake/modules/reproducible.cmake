# Builds that do not depend on where the tree is: debug information and
# __FILE__ name the source and build trees by relative paths.
add_library(count_reproducible INTERFACE)
target_compile_options(count_reproducible INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                                 -ffile-prefix-map=${PROJECT_BINARY_DIR}/=>)
