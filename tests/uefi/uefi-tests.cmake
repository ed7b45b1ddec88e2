# The UEFI tests: the cases of uefi-test.sh, each one boot of the platform's
# firmware under qemu, whose shell runs count.efi from a FAT volume. The
# preset's vendor object names the firmware and how qemu starts the machine.
#   count_uefi_tests(PRESET)
# adds the tests PRESET.CASE, which need the preset's build.
function(count_uefi_tests preset)
  separate_arguments(qemu UNIX_COMMAND "${count_platform_${preset}_qemu}")
  list(POP_FRONT qemu qemu_program)
  foreach(case IN ITEMS output unicode arguments full_volume full_volume_append loaded_output loaded_full_volume)
    add_test(NAME ${preset}.${case}
      COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/uefi-test.sh ${case} ${count_tool_${qemu_program}} ${qemu})
    # A boot is bounded at 60 s by the script itself.
    set_tests_properties(${preset}.${case} PROPERTIES
      FIXTURES_REQUIRED ${preset}
      TIMEOUT 90
      ENVIRONMENT "PROGRAM=${count_platforms_dir}/${preset}/count.efi;LOADER=${count_platforms_dir}/${preset}/tests/uefi/loader.efi;FIRMWARE=${count_platform_${preset}_firmware};FIRMWARE_VARS=${count_platform_${preset}_firmware-vars};MCOPY=${count_tool_mcopy};MDIR=${count_tool_mdir};MKFS_FAT=${count_tool_mkfs.fat};FSCK_FAT=${count_tool_fsck.fat}")
  endforeach()
endfunction()
