# Configures and builds one platform's preset in a build tree of the
# caller's choosing; for the tests with warnings as errors, for the release
# without, so that a packager's newer compiler cannot stop it over a new
# warning:
#   cmake -D PRESET=name -D SOURCE_DIR=dir -D BUILD_DIR=dir [-D RELEASE=ON] -P build-platform.cmake
function(cmake_step)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(warnings_as_errors ON)
if(RELEASE)
  set(warnings_as_errors OFF)
  # The release's files are the same wherever they are made: CMake would
  # take a compiler and flags from these, which the presets and toolchain
  # files state instead.
  foreach(variable IN ITEMS CC CXX ASM RC CFLAGS CXXFLAGS ASMFLAGS RCFLAGS CPPFLAGS LDFLAGS CMAKE_GENERATOR)
    unset(ENV{${variable}})
  endforeach()
endif()
# This build is a make of its own, not a part of the caller's: without the
# caller's jobserver, which it could not use, and could only warn about.
unset(ENV{MAKEFLAGS})
unset(ENV{MFLAGS})
cmake_step(--preset ${PRESET} -B ${BUILD_DIR} -D CMAKE_COMPILE_WARNING_AS_ERROR=${warnings_as_errors})
cmake_step(--build ${BUILD_DIR})
