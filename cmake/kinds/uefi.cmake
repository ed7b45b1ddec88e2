# UEFI applications, built by uefi.cmake for the preset's COUNT_UEFI_CPU,
# booted headless under qemu on Debian's firmware. The preset's vendor
# object names the firmware and how qemu starts the machine: qemu,
# firmware, firmware-vars.
include_guard(GLOBAL)

# count_uefi_case(PRESET BUILD PROGRAM CASE VARIABLE): the command of one
# case of tests/checks/uefi/uefi-test.sh, one boot of the firmware whose shell
# runs PROGRAM from a FAT volume, or has the loader of the build BUILD's
# tests start it.
function(count_uefi_case preset build program case variable)
  separate_arguments(qemu UNIX_COMMAND "${count_platform_${preset}_qemu}")
  list(POP_FRONT qemu qemu_program)
  set(${variable}
    env PROGRAM=${program} LOADER=${build}/tests/checks/uefi/loader.efi FIRMWARE=${count_platform_${preset}_firmware}
        FIRMWARE_VARS=${count_platform_${preset}_firmware-vars} MCOPY=${count_tool_mcopy} MDIR=${count_tool_mdir}
        MKFS_FAT=${count_tool_mkfs.fat} FSCK_FAT=${count_tool_fsck.fat}
        sh ${PROJECT_SOURCE_DIR}/tests/checks/uefi/uefi-test.sh ${case} ${count_tool_${qemu_program}} ${qemu}
    PARENT_SCOPE)
endfunction()

# Each case of uefi-test.sh: the tests PRESET.CASE.
function(count_uefi_tests preset)
  set(build ${count_platforms_dir}/${preset})
  foreach(case IN ITEMS output unicode arguments full_volume full_volume_append loaded_output loaded_full_volume)
    count_uefi_case(${preset} ${build} ${build}/count.efi ${case} command)
    add_test(NAME ${preset}.${case} COMMAND ${command})
    # A boot is bounded at 60 s by the script itself.
    set_tests_properties(${preset}.${case} PROPERTIES FIXTURES_REQUIRED ${preset} TIMEOUT 90)
  endforeach()
endfunction()

# The application itself (lld-link writes no symbols into it).
function(count_uefi_pack out)
  count_pack_program(${out})
endfunction()

# The file, as the cases output and full_volume run the build's.
function(count_uefi_try preset build file work variable)
  foreach(case IN ITEMS output full_volume)
    count_uefi_case(${preset} ${build} ${file} ${case} command)
    count_try_step(${variable} ${preset} ${file} ${work} ${command})
  endforeach()
  return(PROPAGATE ${variable})
endfunction()
