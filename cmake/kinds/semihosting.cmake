# Bare-metal images over semihosting, one board each: the project's own
# runtime with the board's folder of runtime/semihosting/, built by
# semihosting.cmake and run under the qemu system emulator and the board's
# options that the preset's COUNT_MACHINE names, through
# cmake/runners/semihosting-run.sh. The preset's "size" bounds the image's
# size; its "stack-top", where the image's segments do not hold its stack,
# names the top of it.
#
# What qemu's semihosting does, on every board, from runs under 7.2
# (Debian 12) and 10.0 (Debian 13): SYS_WRITE answers a host write that
# failed with "none written", and SYS_ERRNO then says nothing, so the
# runtime gives up on an interrupted write and on a full non-blocking pipe
# alike (the hidden preset's harness options); on a closed standard output
# the write fails, and the status is 1. qemu keeps its own standard output
# open at SYS_CLOSE and ignores SIGPIPE (the preset's skips).
include_guard(GLOBAL)

# The harness's tables that the preset names, the runtime's printf against
# this machine's C library's, the output in one write, the image's size,
# and the board's own cases (tests/checks/semihosting/board-test.sh). qemu's
# CPU thread makes the program's writes, which strace follows.
function(count_semihosting_tests preset)
  set(build ${count_platforms_dir}/${preset})
  count_table_on(${preset})
  count_stream_tests(${preset})
  # A layout aligned to pages, or anything linked in beside the runtime,
  # would be far over the bound.
  add_test(NAME ${preset}.size
    COMMAND sh -c "size=$(wc -c < \"$0\") && echo \"$size bytes, at most $1\" && [ \"$size\" -le \"$1\" ]"
            ${build}/count.elf ${count_platform_${preset}_size})
  set(board_tests)
  foreach(case IN ITEMS many_arguments garbage_ram fault)
    add_test(NAME ${preset}.${case}
      COMMAND env READELF=${count_tool_readelf} STACK_TOP=${count_platform_${preset}_stack-top}
              sh ${PROJECT_SOURCE_DIR}/tests/checks/semihosting/board-test.sh ${case} ${build})
    list(APPEND board_tests ${preset}.${case})
  endforeach()
  # Each run is bounded at 30 s by the script itself.
  set_tests_properties(${board_tests} PROPERTIES TIMEOUT 60)
  count_needs_build(${preset} ${preset}.size ${board_tests})
endfunction()

# The image itself, linked without its symbols.
function(count_semihosting_pack out)
  count_pack_program(${out})
endfunction()

# The image, run as count.command runs the build's.
function(count_semihosting_try preset build file work variable)
  count_try_program(${variable} ${preset} ${build} ${file} ${work})
  return(PROPAGATE ${variable})
endfunction()
