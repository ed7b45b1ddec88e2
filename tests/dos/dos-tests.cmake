# The DOS tests: cases of dos-test.sh, each on every DOS that can carry it.
# DOSBox and DOSBox-X bring their own imitation of DOS; FreeDOS is a real
# DOS kernel, booted under qemu.

set(COUNT_FREEDOS_IMAGE ${PROJECT_SOURCE_DIR}/../shared/freedos/FREEDOS.IMG
    CACHE FILEPATH "A FreeDOS boot floppy for the DOS tests")
set(dosbox_x_module ${CMAKE_CURRENT_LIST_DIR}/node_modules/emulators/package.json)

# count_dos_tests(EMULATOR CASE...): the cases on EMULATOR, as dos-test.sh
# names it (dosbox-x:286, say); the tests are named dos.EMULATOR.CASE.
function(count_dos_tests emulator)
  string(REPLACE ":" "." prefix dos.${emulator})
  foreach(case IN LISTS ARGN)
    add_test(NAME ${prefix}.${case} COMMAND sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/dos-test.sh ${emulator} ${case})
    set_tests_properties(${prefix}.${case} PROPERTIES
      FIXTURES_REQUIRED dos
      ENVIRONMENT "DOS_BUILD=${count_platforms_dir}/dos;REFERENCE_COUNT=$<TARGET_FILE:count>;REFERENCE_FORMAT=$<TARGET_FILE:format_table>;FREEDOS_IMAGE=${COUNT_FREEDOS_IMAGE};NODE=${tool_path_node}")
  endforeach()
endfunction()

set(floppy_tools mcopy mdir mkfs.fat fsck.fat)
set(on_every_dos output stdout_closed format short_memory fitting_memory)
set(full_disk full_disk_append room_on_disk_append)

# DOSBox 0.74 makes no pipes, and misreports a new file on a full disk.
count_available(dos.dosbox dosbox ${floppy_tools})
if(dos.dosbox_available)
  count_dos_tests(dosbox ${on_every_dos} ${full_disk})
endif()

# DOSBox-X also stands in for the CPUs before the 386, which the program
# must refuse.
count_available(dos.dosbox-x node ${floppy_tools})
if(dos.dosbox-x_available AND NOT EXISTS ${dosbox_x_module})
  count_skipped_test(dos.dosbox-x.tests "run npm ci --prefix tests/dos, which installs DOSBox-X")
elseif(dos.dosbox-x_available)
  count_dos_tests(dosbox-x:386 ${on_every_dos} pipe ${full_disk} full_disk_new)
  count_dos_tests(dosbox-x:486 output)
  count_dos_tests(dosbox-x:pentium output)
  count_dos_tests(dosbox-x:8086 old_cpu)
  count_dos_tests(dosbox-x:286 old_cpu)
endif()

# qemu's CPUs start at the 486.
count_available(dos.freedos qemu-system-i386 ${floppy_tools})
if(dos.freedos_available AND NOT EXISTS ${COUNT_FREEDOS_IMAGE})
  count_skipped_test(dos.freedos.tests
    "no FreeDOS boot floppy at COUNT_FREEDOS_IMAGE (${COUNT_FREEDOS_IMAGE}), and HACKING.md says where to get one")
elseif(dos.freedos_available)
  count_dos_tests(freedos:486 ${on_every_dos} pipe ${full_disk} full_disk_new)
  count_dos_tests(freedos:pentium output)
endif()
