# The runtime's stdio built for this machine over a fake of its system
# (stdio-host.cpp, fake-system.cpp), under AddressSanitizer and
# UndefinedBehaviorSanitizer: a byte written past the stream's buffer
# shows in no output, only to a memory checker.
include(CheckCXXSourceCompiles)
set(count_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
list(JOIN count_sanitizers " " CMAKE_REQUIRED_FLAGS)
set(CMAKE_REQUIRED_LINK_OPTIONS ${count_sanitizers})
check_cxx_source_compiles("int main() { return 0; }" count_has_sanitizers)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(count_has_sanitizers)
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
else()
  # gcc and clang ship the sanitizers' runtimes in packages of their own,
  # named by the compiler's major version.
  string(REGEX MATCH "^[0-9]+" major ${CMAKE_CXX_COMPILER_VERSION})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(package libclang-rt-${major}-dev)
  else()
    set(package libgcc-${major}-dev)
  endif()
  count_left_out(stdio_host PACKAGES ${package})
endif()
