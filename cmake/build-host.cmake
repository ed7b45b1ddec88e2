# Configures and builds one preset in a build tree of the caller's choosing,
# and, given STAGE, installs it there, stripped when STRIP is set:
#   cmake -D PRESET=name -D SOURCE_DIR=dir -D BUILD_DIR=dir [-D STAGE=dir [-D STRIP=ON]] -P build-host.cmake
function(cmake_step)
  execute_process(COMMAND ${CMAKE_COMMAND} ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

cmake_step(--preset ${PRESET} -B ${BUILD_DIR})
cmake_step(--build ${BUILD_DIR})
if(STAGE)
  file(REMOVE_RECURSE ${STAGE})
  if(STRIP)
    set(strip --strip)
  endif()
  cmake_step(--install ${BUILD_DIR} --prefix ${STAGE} ${strip})
endif()
