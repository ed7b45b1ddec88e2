# Linux on Debian's C library, glibc: each CPU under qemu-user, or natively
# where the CPU is this machine's; built by glibc.cmake. These builds test
# what Debian's own builders make of the program on the architectures it
# releases for; they have no release file.
include_guard(GLOBAL)

# The harness's tables that the preset names.
function(count_glibc_tests preset)
  count_table_on(${preset})
endfunction()

# The program, stripped, in a .tar.gz with its manual page and texts.
function(count_glibc_pack out)
  count_pack_tar_gz(${out} linux.txt)
endfunction()

# The archive's program, run as count.command runs the build's.
function(count_glibc_try preset build file work variable)
  count_try_tar_gz(${variable} ${preset} ${build} ${file} ${work})
  return(PROPAGATE ${variable})
endfunction()
