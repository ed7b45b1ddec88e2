# Bare-metal Arm Cortex-M: an image on the project's own runtime over Arm
# semihosting (runtime/semihosting/), built by cortex-m.cmake and run under
# qemu-system-arm through cmake/toolchains/cortex-m-run.sh.
include_guard(GLOBAL)

# The table and the injected faults, the runtime's printf against this
# machine's C library's, the output in one write, and the image's size.
# qemu's CPU thread makes the program's writes, which strace follows.
function(count_cortex-m_tests preset)
  set(build ${count_platforms_dir}/${preset})
  count_table_on(${preset})
  count_format_test(${preset})
  count_strace_test(${preset}.one_write one-write.sh ${build}/count.command)
  # About 1,780 bytes with clang 14 and 19, symbols stripped; a
  # layout aligned to pages, or anything linked in beside the runtime,
  # would be far over.
  add_test(NAME ${preset}.size
    COMMAND sh -c "size=$(wc -c < \"$0\") && echo \"$size bytes\" && [ \"$size\" -le 2048 ]" ${build}/count.elf)
  count_needs_build(${preset} ${preset}.one_write ${preset}.size)
endfunction()

# The image itself, linked without its symbols.
function(count_cortex-m_pack out)
  count_pack_program(${out})
endfunction()

# The image, run as count.command runs the build's.
function(count_cortex-m_try preset build file work variable)
  count_try_program(${variable} ${preset} ${build} ${file} ${work})
  return(PROPAGATE ${variable})
endfunction()
