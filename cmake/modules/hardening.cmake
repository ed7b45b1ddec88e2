# The hardening that Debian's dpkg-buildflags gives with hardening=+all, for
# the builds that users install; their presets set COUNT_HARDENING. A flag
# that the packager's own flags already carry (dpkg-buildflags gives most of
# them) is not given twice. The fortified functions need an optimised
# build, and a packager who sets _FORTIFY_SOURCE in CPPFLAGS keeps their
# level.
option(COUNT_HARDENING "Build with the hardening flags of Debian's dpkg-buildflags" OFF)
add_library(count_hardening INTERFACE)
if(COUNT_HARDENING)
  include(CheckCXXCompilerFlag)
  include(CheckPIESupported)
  check_pie_supported()
  set_property(TARGET count_hardening PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
  foreach(flag IN ITEMS -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(FIND " ${CMAKE_CXX_FLAGS} " " ${flag} " given)
    string(MAKE_C_IDENTIFIER "count_has${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(given EQUAL -1 AND ${has_flag})
      target_compile_options(count_hardening INTERFACE ${flag})
    endif()
  endforeach()
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    target_compile_definitions(count_hardening INTERFACE _FORTIFY_SOURCE=2)
  endif()
  foreach(option IN ITEMS relro now)
    string(FIND " ${CMAKE_EXE_LINKER_FLAGS} " " -Wl,-z,${option} " given)
    if(given EQUAL -1)
      target_link_options(count_hardening INTERFACE LINKER:-z,${option})
    endif()
  endforeach()
endif()
