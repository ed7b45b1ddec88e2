# The DOS tests: cases of dos-test.sh, each on every DOS that can carry it.
# DOSBox and DOSBox-X bring their own imitation of DOS; FreeDOS is a real
# DOS kernel, booted under qemu.

set(COUNT_FREEDOS_IMAGE ${PROJECT_SOURCE_DIR}/../shared/freedos/FREEDOS.IMG
    CACHE FILEPATH "A FreeDOS boot floppy for the DOS tests")

# A missing floppy is named whether or not the DOS tools are here, so that
# the first summary lists it beside their packages.
if(NOT EXISTS ${COUNT_FREEDOS_IMAGE})
  foreach(platform IN LISTS COUNT_PLATFORMS)
    if(count_platform_${platform}_kind STREQUAL "dos")
      count_skipped_test(${platform}.freedos.tests
        "no FreeDOS boot floppy at COUNT_FREEDOS_IMAGE (${COUNT_FREEDOS_IMAGE}), and HACKING.md says where to get one")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY count_missing_by_hand
    "put a FreeDOS boot floppy at ${COUNT_FREEDOS_IMAGE}, or configure with -DCOUNT_FREEDOS_IMAGE=FILE (HACKING.md says where to get one)")
endif()

# count_dos_cases(PRESET EMULATOR CASE...): the cases on EMULATOR, as
# dos-test.sh names it (dosbox-x:286, say), of the build of PRESET; the
# tests are named PRESET.EMULATOR.CASE. The floppy tools are called by the
# paths found here: mkfs.fat and fsck.fat live in sbin, which a user's PATH
# may lack.
function(count_dos_cases preset emulator)
  string(REPLACE ":" "." prefix ${preset}.${emulator})
  set(tools)
  foreach(tool IN ITEMS mcopy mdir mkfs.fat fsck.fat)
    get_filename_component(directory ${count_tool_${tool}} DIRECTORY)
    list(APPEND tools PATH=path_list_prepend:${directory})
  endforeach()
  foreach(case IN LISTS ARGN)
    add_test(NAME ${prefix}.${case} COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/dos-test.sh ${emulator} ${case})
    set_tests_properties(${prefix}.${case} PROPERTIES
      FIXTURES_REQUIRED ${preset}
      ENVIRONMENT_MODIFICATION "${tools}"
      ENVIRONMENT "DOS_BUILD=${count_platforms_dir}/${preset};REFERENCE_FORMAT=$<TARGET_FILE:format_table>;FREEDOS_IMAGE=${COUNT_FREEDOS_IMAGE};NODE=${count_tool_node}")
  endforeach()
endfunction()

function(count_dos_tests preset)
  set(on_every_dos output stdout_closed format short_memory fitting_memory)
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

  # qemu's CPUs start at the 486. Without the floppy, the test that stands
  # in for these is made above.
  if(EXISTS ${COUNT_FREEDOS_IMAGE})
    count_dos_cases(${preset} freedos:486 ${on_every_dos} pipe ${full_disk} full_disk_new)
    count_dos_cases(${preset} freedos:pentium output)
  endif()
endfunction()
