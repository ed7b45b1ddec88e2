# Linux on Debian's C library, glibc: each CPU under qemu-user, or natively
# where the CPU is this machine's; built by glibc.cmake. These builds test
# what Debian's own builders make of the program on the architectures it
# releases for; they have no release file.
include_guard(GLOBAL)

# The harness's tables that the preset names.
function(count_glibc_tests preset)
  count_table_on(${preset})
endfunction()
