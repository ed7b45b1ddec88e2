# The kernel test of a runtime's Linux build: Debian's kernel for the CPU,
# booted under qemu-system with an initramfs whose init runs the program
# in the ways that qemu-user cannot show (kernel-test.sh, init.cpp). The
# preset's "kernel" object states the kernel (its Debian architecture,
# release, the flavour's metapackage and the image's name in /boot), how
# qemu starts the machine, the console and the CPU's AUDIT_ARCH_...; its
# "boot" object, the system emulator's package. fetch-kernels.sh downloads
# the kernels into tests/checks/kernel/boot/, the presets' step "kernels",
# so that a platform without one keeps its other tests.
set(count_package_cpio cpio)

# count_kernel_test(PRESET): the test PRESET.kernel, which needs its build.
function(count_kernel_test preset)
  set(facts count_platform_${preset})
  set(kernel ${PROJECT_SOURCE_DIR}/tests/checks/kernel/boot/${${facts}_kernel_architecture}/${${facts}_kernel_package})
  set(compiler ${${facts}_COUNT_TRIPLE}-g++)
  count_missing(missing ${compiler} cpio ${${facts}_boot})
  set(steps)
  if(NOT EXISTS ${kernel})
    set(steps ${count_step_kernels})
  endif()
  if(missing OR steps)
    count_left_out(${preset}.kernel PACKAGES ${missing} STEPS ${steps})
    return()
  endif()
  list(JOIN count_warning_options " " warnings)
  separate_arguments(qemu UNIX_COMMAND "${${facts}_kernel_qemu}")
  list(POP_FRONT qemu qemu_program)
  add_test(NAME ${preset}.kernel
    COMMAND env CMAKE=${CMAKE_COMMAND} CXX=${count_tool_${compiler}} CPIO=${count_tool_cpio}
                "WARNINGS=${warnings}"
                AUDIT_ARCH=${${facts}_kernel_audit-arch}
            sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/kernel-test.sh ${count_platforms_dir}/${preset} ${kernel}
               ${${facts}_kernel_console} ${${facts}_trap} ${count_tool_${qemu_program}} ${qemu})
  # A boot takes 3 to 7 s under TCG here; kernel-test.sh bounds qemu at 120 s.
  set_tests_properties(${preset}.kernel PROPERTIES FIXTURES_REQUIRED ${preset} TIMEOUT 150)
endfunction()
