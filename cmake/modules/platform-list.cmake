# The platforms, read from CMakePresets.json: every configure preset that is
# not hidden and has a "vendor": {"count": {...}} of its own or through what
# it inherits. That object states each fact about the platform once:
#   kind        what sort of platform it is: cmake/kinds/<kind>.cmake says
#               how one is tested, packed, tried in the release and linted
#   build, run, check, pack, boot
#               {"program or /file": "Debian package"}: what building it
#               needs, what running it on this machine needs (the
#               emulator), what its kind's checks need beside those, what
#               packing its release file needs, and what booting its
#               kernel needs (qemu's system emulator), which its kernel
#               test alone asks for
#   steps       {"file": "command"}: what its tests need that a command run
#               in the source folder makes (npm ci --prefix ...), by a file
#               that the command leaves
#   skips       {"case": "reason"}: cases that its emulator cannot carry,
#               by name, in every table of the harness that its kind runs
#               (and exit_refused, the linux kind's trap check)
#   harness     options for the test harness
#   tables      the harness's tables that its kind runs on it: Outputs and
#               Faults wherever the program's own code meets them, Inputs
#               where a runner or a C library stands between it and what
#               it is handed (an emulator, a loader)
#   release     the name of its release file, if it has one
#   carries     {"file": "SPDX licence"}: the code of others that the
#               program takes in besides the project's own, each by a file
#               that its compiler links in (-print-file-name), with the
#               licence of what it takes from that file's Debian package
#               (a LicenseRef-<name> is that package's copyright file's
#               licence <name>), for the release's bill of materials
#   trap        the signal that a refused exit ends with, on the runtime's
#               Linux builds (kind linux)
#   uname       what uname -m says on its CPU, where that is not COUNT_CPU
#               (for the README's table of Linux archives)
#   kernel      {"fact": "string"}: Debian's kernel that the runtime's Linux
#               build boots for its kernel test (tests/checks/kernel/)
#   any other   a string for its kind's tests (a firmware's path, say)
# A fact missing from a preset's own object comes from the presets it
# inherits, in their order, as CMake takes cache variables. In names and
# values, @PRESET@, @VERSION@ and @DOS_VERSION@ stand for the preset's name
# and the version, and @COUNT_...@ for the preset's cache variable of that
# name (@COUNT_TRIPLE@, say); a Linux preset's COUNT_QEMU and COUNT_ABI,
# where it leaves them out, follow from its COUNT_CPU (linux-names.cmake).
#
# count_read_platforms(SOURCE_DIR [VERSION]) sets, in its caller,
# COUNT_PLATFORMS and for each platform P (VERSION is 0.0.0 where a caller
# that reads facts alone names none):
#   count_platform_P_<key>    a string key's value; a list for an array; the
#                             members' names for an object (build, run,
#                             check, pack, boot, steps, skips, carries,
#                             kernel)
#   count_platform_P_<key>_<member>  an object member's value
#   count_platform_P_needs    what its tests need: build, run and check
#   count_platform_P_release_needs  what making its release file needs:
#                             build, run (the release runs what it ships)
#                             and pack
#   count_platform_P_COUNT_...  the preset's cache variables
#   count_platform_P_displayName  its name for people (Linux on x86-64)
# and for every program or file that a platform needs, count_package_<it>;
# and it includes the file of each platform's kind. The file's own
# top-level vendor object lists, for the reader, the CPUs left out and why,
# and the setup steps that tests other than a platform's need, by name:
# count_step_<name> (count_step_kernels, say), and their names in
# COUNT_STEPS.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/linux-names.cmake)

# count_dos_version(VARIABLE VERSION): the version in the three characters
# that an 8.3 name has room for beside COUNT: each part as one digit of base
# 36, so 1.1.0 is 110 and 1.10.0 is 1A0; nothing when a part is over 35 and
# the version has no such name.
function(count_dos_version variable version)
  set(digits 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ)
  set(name)
  string(REPLACE "." ";" parts "${version}")
  foreach(part IN LISTS parts)
    if(part GREATER 35)
      set(name)
      break()
    endif()
    string(SUBSTRING ${digits} ${part} 1 digit)
    string(APPEND name ${digit})
  endforeach()
  set(${variable} ${name} PARENT_SCOPE)
endfunction()

# count_json_list(VARIABLE JSON): the items of a JSON array, or the names of
# an object's members.
function(count_json_list variable json)
  set(items)
  string(JSON type TYPE "${json}")
  string(JSON count LENGTH "${json}")
  if(count GREATER 0)
    math(EXPR end "${count} - 1")
    foreach(j RANGE ${end})
      if(type STREQUAL "ARRAY")
        string(JSON item GET "${json}" ${j})
      else()
        string(JSON item MEMBER "${json}" ${j})
      endif()
      list(APPEND items "${item}")
    endforeach()
  endif()
  set(${variable} "${items}" PARENT_SCOPE)
endfunction()

# These read the presets file's text, presets, and index_<name>, each
# preset's index in it, from count_read_platforms, which calls them.
# count_preset_get(VARIABLE PRESET KEY...): the JSON at KEY... in PRESET or, where
# it has none, in what it inherits, and its type in VARIABLE_type; NOTFOUND
# where none has it.
function(count_preset_get variable preset)
  string(JSON value ERROR_VARIABLE none GET "${presets}" configurePresets ${index_${preset}} ${ARGN})
  if(none)
    set(value NOTFOUND)
    count_preset_parents(parents ${preset})
    foreach(parent IN LISTS parents)
      count_preset_get(value ${parent} ${ARGN})
      if(value)
        break()
      endif()
    endforeach()
  else()
    string(JSON value_type TYPE "${presets}" configurePresets ${index_${preset}} ${ARGN})
  endif()
  set(${variable} "${value}" PARENT_SCOPE)
  set(${variable}_type "${value_type}" PARENT_SCOPE)
endfunction()

# count_preset_parents(VARIABLE PRESET): what PRESET inherits, a string or an array.
function(count_preset_parents variable preset)
  set(names)
  string(JSON parents ERROR_VARIABLE orphan GET "${presets}" configurePresets ${index_${preset}} inherits)
  if(NOT orphan)
    string(JSON type TYPE "${presets}" configurePresets ${index_${preset}} inherits)
    if(type STREQUAL "ARRAY")
      count_json_list(names "${parents}")
    else()
      set(names ${parents})
    endif()
  endif()
  set(${variable} ${names} PARENT_SCOPE)
endfunction()

# count_preset_keys(VARIABLE PRESET KEY...): the members of the object at
# KEY... in PRESET and in those it inherits.
function(count_preset_keys variable preset)
  set(keys)
  string(JSON object ERROR_VARIABLE none GET "${presets}" configurePresets ${index_${preset}} ${ARGN})
  if(NOT none)
    count_json_list(keys "${object}")
  endif()
  count_preset_parents(parents ${preset})
  foreach(parent IN LISTS parents)
    count_preset_keys(inherited ${parent} ${ARGN})
    list(APPEND keys ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES keys)
  set(${variable} ${keys} PARENT_SCOPE)
endfunction()

# count_include_kind(KIND [RELEASED]): the functions of
# cmake/kinds/KIND.cmake, which the shared wiring calls by the kind's name;
# it must define
#   count_KIND_tests(PRESET)   the tests of the platform PRESET, each of which
#                              needs the fixture PRESET (its build into
#                              platforms/PRESET/ of the test build); called by
#                              tests/platform-tests.cmake
# and, where a platform of the kind has a release file (RELEASED),
#   count_KIND_pack(OUT)       its release file OUT, from its build; called by
#                              cmake/scripts/pack-platform.cmake, with the
#                              helpers of cmake/scripts/pack.cmake
#   count_KIND_try(PRESET BUILD FILE WORK VARIABLE)
#                              appends to VARIABLE the COMMANDs that run its
#                              release file FILE once, as its tests run the
#                              build BUILD, in a folder WORK of its own; called
#                              by cmake/modules/release.cmake, with its
#                              count_try_* helpers
# and may define
#   count_KIND_clang_target(PRESET VARIABLE)
#                              the target clang-tidy is told where the
#                              compiler of the runtime's sources is not clang;
#                              called by cmake/scripts/lint-platforms.cmake
#   count_KIND_by_hand(PRESET) what the kind needs that no package gives,
#                              named whether or not the platform is tested
#                              here; called by tests/platform-tests.cmake
function(count_include_kind kind)
  set(file ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../kinds/${kind}.cmake)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "No kind ${kind}: there is no cmake/kinds/${kind}.cmake")
  endif()
  include(${file})
  set(duties tests)
  if(ARGN STREQUAL "RELEASED")
    list(APPEND duties pack try)
  endif()
  foreach(duty IN LISTS duties)
    if(NOT COMMAND count_${kind}_${duty})
      message(FATAL_ERROR "cmake/kinds/${kind}.cmake defines no count_${kind}_${duty}")
    endif()
  endforeach()
endfunction()

function(count_read_platforms source_dir)
  set(version 0.0.0)
  if(ARGN)
    set(version ${ARGN})
  endif()
  file(READ ${source_dir}/CMakePresets.json presets)
  string(JSON last LENGTH "${presets}" configurePresets)
  math(EXPR last "${last} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${presets}" configurePresets ${i} name)
    set(index_${name} ${i})
  endforeach()

  set(VERSION ${version})
  count_dos_version(DOS_VERSION ${version})
  if(NOT DOS_VERSION)
    message(FATAL_ERROR "Version ${version} has no 8.3 name for DOS: each of its parts must be 35 or less")
  endif()
  # uname -m, which CMAKE_HOST_SYSTEM_PROCESSOR is, but in a script too.
  cmake_host_system_information(RESULT host_cpu QUERY OS_PLATFORM)
  set(platforms)
  set(results)  # the names set here for the caller
  foreach(i RANGE ${last})
    string(JSON PRESET GET "${presets}" configurePresets ${i} name)
    string(JSON hidden ERROR_VARIABLE visible GET "${presets}" configurePresets ${i} hidden)
    count_preset_keys(keys ${PRESET} vendor count)
    if(hidden OR NOT keys)
      continue()
    endif()
    list(APPEND platforms ${PRESET})
    set(prefix count_platform_${PRESET})
    count_preset_get(${prefix}_displayName ${PRESET} displayName)
    list(APPEND results ${prefix}_displayName)
    count_preset_keys(variables ${PRESET} cacheVariables)
    list(FILTER variables INCLUDE REGEX "^COUNT_")
    foreach(variable IN LISTS variables)
      count_preset_get(${variable} ${PRESET} cacheVariables ${variable})
    endforeach()
    if(COUNT_CPU)
      count_linux_names()
      list(APPEND variables COUNT_QEMU COUNT_ABI)
      list(REMOVE_DUPLICATES variables)
    endif()
    foreach(variable IN LISTS variables)
      set(${prefix}_${variable} ${${variable}})
      list(APPEND results ${prefix}_${variable})
    endforeach()
    foreach(key IN LISTS keys)
      count_preset_get(json ${PRESET} vendor count ${key})
      set(${prefix}_${key})
      list(APPEND results ${prefix}_${key})
      # A Linux build for this machine's CPU runs without its emulator, as
      # linux-cpu.cmake decides.
      if(key STREQUAL "run" AND COUNT_CPU STREQUAL host_cpu)
        continue()
      endif()
      if(json_type STREQUAL "STRING")
        string(CONFIGURE "${json}" ${prefix}_${key} @ONLY)
        continue()
      endif()
      count_json_list(items "${json}")
      foreach(item IN LISTS items)
        string(CONFIGURE "${item}" member @ONLY)
        list(APPEND ${prefix}_${key} "${member}")
        if(json_type STREQUAL "ARRAY")
          continue()
        endif()
        string(JSON value GET "${json}" "${item}")
        string(CONFIGURE "${value}" value @ONLY)
        set(${prefix}_${key}_${member} "${value}")
        list(APPEND results ${prefix}_${key}_${member})
        if(key MATCHES "^(build|run|check|pack|boot)$")
          set(count_package_${member} "${value}")
          list(APPEND results count_package_${member})
        endif()
      endforeach()
    endforeach()
    if(NOT ${prefix}_kind)
      message(FATAL_ERROR "The platform ${PRESET} states no kind")
    endif()
    set(${prefix}_needs ${${prefix}_build} ${${prefix}_run} ${${prefix}_check})
    list(APPEND results ${prefix}_needs)
    set(${prefix}_release_needs)
    if(${prefix}_release)
      count_include_kind(${${prefix}_kind} RELEASED)
      set(${prefix}_release_needs ${${prefix}_build} ${${prefix}_run} ${${prefix}_pack})
    else()
      count_include_kind(${${prefix}_kind})
    endif()
    list(APPEND results ${prefix}_release_needs)
    foreach(variable IN LISTS variables)
      unset(${variable})
    endforeach()
  endforeach()

  set(steps)
  string(JSON object ERROR_VARIABLE none GET "${presets}" vendor count steps)
  if(NOT none)
    count_json_list(steps "${object}")
    foreach(step IN LISTS steps)
      string(JSON command GET "${object}" ${step})
      set(count_step_${step} "${command}" PARENT_SCOPE)
    endforeach()
  endif()
  set(COUNT_STEPS ${steps} PARENT_SCOPE)
  set(COUNT_PLATFORMS ${platforms} PARENT_SCOPE)
  list(REMOVE_DUPLICATES results)
  foreach(result IN LISTS results)
    set(${result} "${${result}}" PARENT_SCOPE)
  endforeach()
endfunction()

# count_print_lines(ITEM...): the scripts' answer to .ci/run and the other
# shell scripts that read it: each item once, one a line, on standard
# output; nothing at all for none.
function(count_print_lines)
  if(ARGN)
    list(REMOVE_DUPLICATES ARGN)
    list(JOIN ARGN "\n" lines)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${lines}")
  endif()
endfunction()
