# Linux on the project's own runtime: a static program with no C library,
# over the system calls of the preset's COUNT_ABI (runtime/linux/); built by
# linux.cmake with the preset's compiler for COUNT_TRIPLE, run under
# qemu-user where the CPU is not this machine's.
include_guard(GLOBAL)

# Beside the harness's tables that the preset names: the runtime's stream
# (printf against this machine's C library's, the output in one write), a
# refused exit that ends on a trap (whose signal the preset's "trap" names;
# skipped where its emulator cannot show it, as its "skips" say for
# exit_refused), a layout with no page both writable and executable, and
# the stripped program's size. strace injects
# into the calls that an emulator makes for the program. Where the preset
# names a kernel, the program under that kernel too, booted under
# qemu-system (tests/checks/kernel/kernel-tests.cmake).
function(count_linux_tests preset)
  set(build ${count_platforms_dir}/${preset})
  count_table_on(${preset})
  count_stream_tests(${preset})
  if(DEFINED count_platform_${preset}_skips_exit_refused)
    count_skipped_test(${preset}.exit_refused "${count_platform_${preset}_skips_exit_refused}" CANNOT_CARRY)
  else()
    count_strace_test(${preset}.exit_refused exit-refused.sh ${build}/count.command ${count_platform_${preset}_trap})
  endif()
  # Its layout is the linker's, told to save pages: none may be both
  # writable and executable, the stack included.
  add_test(NAME ${preset}.write_xor_execute
    COMMAND sh -c "segments=$(\"$0\" -lW \"$1\" | grep -E '^ *(LOAD|GNU_STACK)') && ! echo \"$segments\" | grep ' RWE '"
            ${count_tool_readelf} ${build}/count)
  # The program as the release packs it, stripped: under 4,096 bytes on
  # every CPU, with no symbol table left.
  add_test(NAME ${preset}.stripped_size
    COMMAND sh ${PROJECT_SOURCE_DIR}/tests/checks/stripped-size.sh ${CMAKE_COMMAND} ${build} ${build}/stripped
            ${count_tool_readelf})
  count_needs_build(${preset} ${preset}.exit_refused ${preset}.write_xor_execute
                    ${preset}.stripped_size)
  if(count_platform_${preset}_kernel)
    count_kernel_test(${preset})
  endif()
endfunction()

# The program, stripped, in a .tar.gz with its manual page and texts.
function(count_linux_pack out)
  count_pack_tar_gz(${out} linux.txt)
endfunction()

# The archive's program, run as count.command runs the build's.
function(count_linux_try preset build file work variable)
  count_try_tar_gz(${variable} ${preset} ${build} ${file} ${work})
  return(PROPAGATE ${variable})
endfunction()

# clang-tidy is told the triplet's target: where gcc compiles the runtime,
# its compile commands name none (clang's name it too, to the same end).
function(count_linux_clang_target preset variable)
  set(${variable} ${count_platform_${preset}_COUNT_TRIPLE} PARENT_SCOPE)
endfunction()
