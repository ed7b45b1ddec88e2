# Linux on a C library: each CPU under qemu-user, or natively where the CPU
# is this machine's; built by linux-cross.cmake.
include_guard(GLOBAL)

# The main table.
function(count_linux_tests preset)
  count_table_on(${preset})
endfunction()

# The program, stripped, in a .tar.gz with its manual page and texts.
function(count_linux_pack out)
  count_pack_tar_gz(${out})
endfunction()

# The archive's program, run as count.command runs the build's.
function(count_linux_try preset build file work variable)
  count_try_tar_gz(${variable} ${preset} ${build} ${file} ${work})
  return(PROPAGATE ${variable})
endfunction()
