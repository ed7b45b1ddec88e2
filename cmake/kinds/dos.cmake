# DOS .COM programs for a 386 or later, on the project's own runtime
# (runtime/dos/); built by dos.cmake, with the small DOS programs of
# tests/checks/dos/ beside the program. The tests are the cases of
# tests/checks/dos/dos-test.sh, each on every DOS that can carry it. DOSBox and
# DOSBox-X bring their own imitation of DOS; FreeDOS is a real DOS kernel,
# booted under qemu.
include_guard(GLOBAL)

# count_dos_environment(VARIABLE BUILD): what dos-test.sh reads, for the
# build BUILD, and the tools by the paths found here: mkfs.fat and fsck.fat
# live in sbin, which a user's PATH may lack.
function(count_dos_environment variable build)
  set(${variable} DOS_BUILD=${build} MCOPY=${count_tool_mcopy} MDIR=${count_tool_mdir}
      MKFS_FAT=${count_tool_mkfs.fat} FSCK_FAT=${count_tool_fsck.fat} PARENT_SCOPE)
endfunction()

# count_dos_cases(PRESET EMULATOR CASE...): the cases on EMULATOR, as
# dos-test.sh names it (dosbox-x:286, say), of the build of PRESET; the
# tests are named PRESET.EMULATOR.CASE.
function(count_dos_cases preset emulator)
  string(REPLACE ":" "." prefix ${preset}.${emulator})
  count_dos_environment(environment ${count_platforms_dir}/${preset})
  list(APPEND environment REFERENCE_FORMAT=$<TARGET_FILE:format_reference> FREEDOS_IMAGE=${COUNT_FREEDOS_IMAGE}
       NODE=${count_tool_node})
  foreach(case IN LISTS ARGN)
    add_test(NAME ${prefix}.${case}
      COMMAND env ${environment} sh ${PROJECT_SOURCE_DIR}/tests/checks/dos/dos-test.sh ${emulator} ${case})
    set_tests_properties(${prefix}.${case} PROPERTIES FIXTURES_REQUIRED ${preset})
  endforeach()
endfunction()

# The FreeDOS floppy, which no package gives: a missing one is named
# whether or not the DOS tools are here, so that the first summary lists it
# beside their packages.
function(count_dos_by_hand preset)
  set(COUNT_FREEDOS_IMAGE ${PROJECT_SOURCE_DIR}/../shared/freedos/FREEDOS.IMG
      CACHE FILEPATH "A FreeDOS boot floppy for the DOS tests")
  if(NOT EXISTS ${COUNT_FREEDOS_IMAGE})
    count_skipped_test(${preset}.freedos.tests
      "no FreeDOS boot floppy at COUNT_FREEDOS_IMAGE (${COUNT_FREEDOS_IMAGE}), and HACKING.md says where to get one")
    set(step "put a FreeDOS boot floppy at ${COUNT_FREEDOS_IMAGE}, or configure with -DCOUNT_FREEDOS_IMAGE=FILE (HACKING.md says where to get one)")
    get_property(by_hand GLOBAL PROPERTY count_missing_by_hand)
    if(NOT step IN_LIST by_hand)
      set_property(GLOBAL APPEND PROPERTY count_missing_by_hand "${step}")
    endif()
  endif()
endfunction()

function(count_dos_tests preset)
  set(on_every_dos output stdout_closed format short_memory fitting_memory longer_file
      write_error_29 write_error_5 close_error upper_halves_changed
      direction_flag_set high_esp dirty_memory)
  set(full_disk full_disk_append one_byte_short_disk_append room_on_disk_append)

  # DOSBox 0.74 makes no pipes, and damages the floppy when a new file meets
  # a full disk (its own ECHO too).
  count_dos_cases(${preset} dosbox ${on_every_dos} ${full_disk})

  # DOSBox-X also stands in for the CPUs before the 386, which the program
  # must refuse.
  count_dos_cases(${preset} dosbox-x:386 ${on_every_dos} pipe ${full_disk} full_disk_new)
  count_dos_cases(${preset} dosbox-x:486 output)
  count_dos_cases(${preset} dosbox-x:pentium output)
  count_dos_cases(${preset} dosbox-x:8086 old_cpu)
  count_dos_cases(${preset} dosbox-x:286 old_cpu)

  # qemu's CPUs start at the 486. Without the floppy, count_dos_by_hand
  # stands in for these.
  if(EXISTS ${COUNT_FREEDOS_IMAGE})
    count_dos_cases(${preset} freedos:486 ${on_every_dos} pipe ${full_disk} full_disk_new)
    count_dos_cases(${preset} freedos:pentium output)
  endif()
endfunction()

# The program, unstripped (a .COM is a flat image), in a flat .ZIP with
# 8.3 names in capitals.
function(count_dos_pack out)
  count_pack_flat_zip(${out} dos.txt README.TXT LICENSE.TXT)
endfunction()

# The archive's COUNT.COM, as the cases output and full_disk_append run the
# build's, under DOSBox: the one DOS that needs no setup step.
function(count_dos_try preset build file work variable)
  count_dos_environment(environment ${build})
  foreach(case IN ITEMS output full_disk_append)
    count_try_step(${variable} ${preset} ${file} ${work} UNPACK
      env ${environment} PROGRAM=${work}/unpacked/COUNT.COM sh ${PROJECT_SOURCE_DIR}/tests/checks/dos/dos-test.sh dosbox ${case})
  endforeach()
  return(PROPAGATE ${variable})
endfunction()
