# clang for a Windows target passes itself off to CMake as Microsoft's
# compiler, and CMake leaves its options to Windows's own platform files. A
# UEFI application is built with clang's GNU-style options instead: those
# of CMake's GNU module, and the option that names the target.
include(Compiler/GNU)
__compiler_gnu(CXX)
set(CMAKE_CXX_COMPILE_OPTIONS_TARGET --target=)
