# Runs a platform's release file once, as the platform's kind asks
# (count_<kind>_try), and stops the release, naming the platform, where the
# run fails; a file that fails is taken out of the release:
#   cmake -D PLATFORM=name -D FILE=file -D WORK=dir [-D UNPACK=ON] -P try-release-file.cmake -- COMMAND...
# UNPACK unpacks FILE, a .tar.gz or .zip, into WORK/unpacked first.
get_filename_component(name ${FILE} NAME)
set(command)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()
if(UNPACK)
  file(REMOVE_RECURSE ${WORK}/unpacked)
  file(MAKE_DIRECTORY ${WORK}/unpacked)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${FILE} WORKING_DIRECTORY ${WORK}/unpacked
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
  file(REMOVE ${FILE})
  message(FATAL_ERROR "The release file ${name} of the platform ${PLATFORM} does not run as its tests run it:\n"
                      "${output}")
endif()
