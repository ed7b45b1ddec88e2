# The platforms, read from CMakePresets.json: every configure preset that is
# not hidden and has a "vendor": {"count": {...}} of its own or through what
# it inherits. That object states each fact about the platform once:
#   build, run  {"program or file": "Debian package"}: what building it needs,
#               and what running it on this machine needs (the emulator)
#   skips       {"case": "reason"}: cases of the main table that its
#               emulator cannot carry
#   harness     options for the test harness
#   release     the name of its release file, if it has one
# A fact missing from a preset's own object comes from the presets it
# inherits, in their order, as CMake takes cache variables. In names and
# values, @COUNT_TRIPLE@, @COUNT_QEMU@, @PRESET@, @VERSION@ and @DOS_VERSION@
# stand for the preset's cache variables, its name and the version.
#
# Sets COUNT_PLATFORMS, and for each platform P: count_platform_P_build,
# count_platform_P_run (programs and files), count_platform_P_skips (as
# CASE:REASON), count_platform_P_harness and count_platform_P_release; for
# every program or file, count_package_<it>. The file's own top-level
# vendor object lists, for the reader, the CPUs left out and why.
#   include(platforms.cmake) with SOURCE_DIR or PROJECT_SOURCE_DIR, and
#   PROJECT_VERSION, set
include_guard(GLOBAL)
if(NOT SOURCE_DIR)
  set(SOURCE_DIR ${PROJECT_SOURCE_DIR})
endif()
file(READ ${SOURCE_DIR}/CMakePresets.json count_presets)
string(REPLACE "." "" DOS_VERSION ${PROJECT_VERSION})
set(VERSION ${PROJECT_VERSION})

# count_preset_index(VARIABLE NAME): the index of configure preset NAME.
function(count_preset_index variable name)
  string(JSON last LENGTH "${count_presets}" configurePresets)
  math(EXPR last "${last} - 1")
  foreach(i RANGE ${last})
    string(JSON this GET "${count_presets}" configurePresets ${i} name)
    if(this STREQUAL name)
      set(${variable} ${i} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "CMakePresets.json: no configure preset ${name}")
endfunction()

# count_preset_get(VARIABLE PRESET KEY...): the JSON at KEY... in PRESET or,
# where it has none, in what it inherits; NOTFOUND where none has it.
function(count_preset_get variable preset)
  count_preset_index(i ${preset})
  string(JSON value ERROR_VARIABLE none GET "${count_presets}" configurePresets ${i} ${ARGN})
  if(none)
    set(value NOTFOUND)
    string(JSON parents ERROR_VARIABLE orphan GET "${count_presets}" configurePresets ${i} inherits)
    if(NOT orphan)
      # A single parent is a string, several an array.
      string(JSON type TYPE "${count_presets}" configurePresets ${i} inherits)
      if(type STREQUAL "ARRAY")
        string(JSON count LENGTH "${parents}")
        set(names)
        math(EXPR last "${count} - 1")
        foreach(j RANGE ${last})
          string(JSON parent GET "${parents}" ${j})
          list(APPEND names ${parent})
        endforeach()
      else()
        set(names ${parents})
      endif()
      foreach(parent IN LISTS names)
        count_preset_get(value ${parent} ${ARGN})
        if(value)
          break()
        endif()
      endforeach()
    endif()
  endif()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# count_json_members(VARIABLE JSON): the members of an object as KEY:VALUE
# with the placeholders filled in, or the items of an array.
function(count_json_members variable json)
  set(members)
  if(json)
    string(JSON count LENGTH "${json}")
    string(JSON type TYPE "${json}")
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      if(type STREQUAL "OBJECT")
        string(JSON key MEMBER "${json}" ${i})
        string(JSON value GET "${json}" ${key})
        set(item "${key}:${value}")
      else()
        string(JSON item GET "${json}" ${i})
      endif()
      string(CONFIGURE "${item}" item @ONLY)
      list(APPEND members "${item}")
    endforeach()
  endif()
  set(${variable} "${members}" PARENT_SCOPE)
endfunction()

set(COUNT_PLATFORMS)
string(JSON count_last LENGTH "${count_presets}" configurePresets)
math(EXPR count_last "${count_last} - 1")
foreach(count_i RANGE ${count_last})
  string(JSON PRESET GET "${count_presets}" configurePresets ${count_i} name)
  string(JSON count_hidden ERROR_VARIABLE count_visible GET "${count_presets}" configurePresets ${count_i} hidden)
  count_preset_get(count_vendor ${PRESET} vendor count)
  if(count_hidden OR NOT count_vendor)
    continue()
  endif()
  list(APPEND COUNT_PLATFORMS ${PRESET})
  foreach(count_variable IN ITEMS COUNT_TRIPLE COUNT_QEMU)
    count_preset_get(${count_variable} ${PRESET} cacheVariables ${count_variable})
  endforeach()
  foreach(count_key IN ITEMS build run skips harness)
    count_preset_get(count_json ${PRESET} vendor count ${count_key})
    count_json_members(count_platform_${PRESET}_${count_key} "${count_json}")
  endforeach()
  foreach(count_key IN ITEMS build run)
    set(count_needs)
    foreach(count_member IN LISTS count_platform_${PRESET}_${count_key})
      string(REGEX MATCH "^[^:]*" count_need "${count_member}")
      string(REGEX REPLACE "^[^:]*:" "" count_package_${count_need} "${count_member}")
      list(APPEND count_needs ${count_need})
    endforeach()
    set(count_platform_${PRESET}_${count_key} ${count_needs})
  endforeach()
  count_preset_get(count_release ${PRESET} vendor count release)
  if(count_release)
    string(CONFIGURE "${count_release}" count_platform_${PRESET}_release @ONLY)
  else()
    set(count_platform_${PRESET}_release)
  endif()
endforeach()
