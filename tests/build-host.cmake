# Configures and builds one preset in a build tree of the caller's choosing:
#   cmake -D PRESET=name -D SOURCE_DIR=dir -D BUILD_DIR=dir -P build-host.cmake
foreach(step IN ITEMS "--preset;${PRESET};-B;${BUILD_DIR}" "--build;${BUILD_DIR}")
  execute_process(COMMAND ${CMAKE_COMMAND} ${step} WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
