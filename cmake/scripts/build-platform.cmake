# Configures and builds one platform's preset in a build tree of the
# caller's choosing; for the release, without warnings as errors, so that a
# packager's newer compiler cannot stop it over a new warning:
#   cmake -D PRESET=name -D SOURCE_DIR=dir -D BUILD_DIR=dir [-D RELEASE=ON] -P build-platform.cmake
function(cmake_step)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(options)
if(RELEASE)
  set(options -D CMAKE_COMPILE_WARNING_AS_ERROR=OFF)
endif()
cmake_step(--preset ${PRESET} -B ${BUILD_DIR} ${options})
cmake_step(--build ${BUILD_DIR})
