# The names that a Linux preset may leave out, which then follow from its
# COUNT_CPU: qemu-user's name for the CPU, COUNT_QEMU (qemu-aarch64 for
# aarch64), and the runtime's folder of system calls, COUNT_ABI
# (runtime/linux/aarch64/). Read by the toolchains and by the list of
# platforms alike.
macro(count_linux_names)
  if(NOT COUNT_QEMU)
    set(COUNT_QEMU ${COUNT_CPU})
  endif()
  if(NOT COUNT_ABI)
    set(COUNT_ABI ${COUNT_CPU})
  endif()
endmacro()
