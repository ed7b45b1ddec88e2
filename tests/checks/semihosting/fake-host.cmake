# The shared back end of the boards, runtime/semihosting/system.cpp, under
# a host of the tests' own (fake-host/): built for this machine, with the
# program and the runtime's stdio, and fake-host/call.h in place of a
# board's call instruction, under the sanitizers of ../sanitized.cmake;
# fake-host.sh runs its cases.

# The program's part as a board builds it, with no header of this machine.
# Its main is the start-up's to call, under another name.
add_library(semihosting_program OBJECT ${PROJECT_SOURCE_DIR}/src/main.cpp ${PROJECT_SOURCE_DIR}/runtime/stdio.cpp
            ${PROJECT_SOURCE_DIR}/runtime/semihosting/system.cpp)
target_compile_features(semihosting_program PRIVATE cxx_std_17)
target_include_directories(semihosting_program SYSTEM PRIVATE ${PROJECT_SOURCE_DIR}/runtime/include)
target_include_directories(semihosting_program PRIVATE ${CMAKE_CURRENT_LIST_DIR}/fake-host)
target_compile_options(semihosting_program PRIVATE -nostdinc -fno-builtin -fno-exceptions -fno-rtti ${count_sanitizers})
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/main.cpp APPEND PROPERTY COMPILE_DEFINITIONS main=count_main)
target_link_libraries(semihosting_program PRIVATE count_warnings)
add_executable(semihosting_fake_host ${CMAKE_CURRENT_LIST_DIR}/fake-host/fake-host.cpp)
target_compile_features(semihosting_fake_host PRIVATE cxx_std_17)
target_compile_options(semihosting_fake_host PRIVATE ${count_sanitizers})
target_link_options(semihosting_fake_host PRIVATE ${count_sanitizers})
target_link_libraries(semihosting_fake_host PRIVATE semihosting_program count_warnings)
add_test(NAME semihosting.fake_host
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/fake-host.sh $<TARGET_FILE:semihosting_fake_host>)
set_tests_properties(semihosting.fake_host PROPERTIES TIMEOUT 60)
