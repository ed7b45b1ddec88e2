# The runtime's code built for this machine, over fakes of what it stands
# on, under AddressSanitizer and UndefinedBehaviorSanitizer, which see a
# byte written past a buffer that no output shows: the stdio over a fake
# system (stdio/stdio-host.cmake), and the boards' shared back end under a
# fake host (semihosting/fake-host.cmake).
include(CheckCXXSourceCompiles)
set(count_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
list(JOIN count_sanitizers " " CMAKE_REQUIRED_FLAGS)
set(CMAKE_REQUIRED_LINK_OPTIONS ${count_sanitizers})
check_cxx_source_compiles("int main() { return 0; }" count_has_sanitizers)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(count_has_sanitizers)
  include(${CMAKE_CURRENT_LIST_DIR}/stdio/stdio-host.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/semihosting/fake-host.cmake)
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
  count_left_out(semihosting.fake_host PACKAGES ${package})
endif()
