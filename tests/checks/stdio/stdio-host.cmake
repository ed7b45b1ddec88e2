# The runtime's stdio built for this machine over a fake of its system
# (stdio-host.cpp, fake-system.cpp), under the sanitizers of
# ../sanitized.cmake: a byte written past the stream's buffer shows in no
# output, only to a memory checker.

# The runtime's part, and the scenarios, which see its headers alone, as
# the program does.
add_library(stdio_host_runtime OBJECT ${PROJECT_SOURCE_DIR}/runtime/stdio.cpp ${CMAKE_CURRENT_LIST_DIR}/stdio-host.cpp)
target_compile_features(stdio_host_runtime PRIVATE cxx_std_17)
target_include_directories(stdio_host_runtime SYSTEM PRIVATE ${PROJECT_SOURCE_DIR}/runtime/include)
target_include_directories(stdio_host_runtime PRIVATE ${PROJECT_SOURCE_DIR}/runtime ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_options(stdio_host_runtime PRIVATE -nostdinc -fno-builtin -fno-exceptions -fno-rtti
                       -fno-threadsafe-statics ${count_sanitizers})
target_link_libraries(stdio_host_runtime PRIVATE count_warnings)
# The runtime's printf, fflush and fclose serve this program's own calls
# alone: the C++ library flushes std::cout at the exit (libstdc++ 13 and
# later, whether or not a program uses it) and would hand this machine's
# stdout to the runtime's fflush.
set_target_properties(stdio_host_runtime PROPERTIES CXX_VISIBILITY_PRESET hidden)
add_executable(stdio_host ${CMAKE_CURRENT_LIST_DIR}/fake-system.cpp)
target_compile_features(stdio_host PRIVATE cxx_std_17)
target_include_directories(stdio_host PRIVATE ${PROJECT_SOURCE_DIR}/runtime)
target_compile_options(stdio_host PRIVATE ${count_sanitizers})
target_link_options(stdio_host PRIVATE ${count_sanitizers})
target_link_libraries(stdio_host PRIVATE stdio_host_runtime count_warnings)
add_test(NAME stdio_host COMMAND stdio_host)
set_tests_properties(stdio_host PROPERTIES TIMEOUT 60)
