# A platform's tests and release file follow from its kind and its facts,
# never from its name: a copy of one platform of each kind, under a new
# name and with a release file of its own, gets the same tests and a
# release target as its original, in a tree configured for both:
#   cmake -D SOURCE_DIR=dir -D WORK=dir -P kind-copies.cmake
cmake_minimum_required(VERSION 3.25)
# The harness's tables are discovered only once built, so the tests
# compared are those that the kinds add themselves, and each platform's
# build and stand-ins.
include(${SOURCE_DIR}/cmake/modules/platform-list.cmake)
count_read_platforms(${SOURCE_DIR})

file(REMOVE_RECURSE ${WORK})
# The source without its history and its build trees (this one among
# them), and with what the platforms' setup steps made and the kernels,
# linked, so that their tests are there to compare.
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  if(entry MATCHES "^(\\.git|build)$" OR EXISTS ${SOURCE_DIR}/${entry}/CMakeCache.txt)
    continue()
  endif()
  file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${WORK}/source PATTERN node_modules EXCLUDE
       REGEX "/tests/checks/kernel/(boot|apt)$" EXCLUDE)
endforeach()
if(EXISTS ${SOURCE_DIR}/tests/checks/kernel/boot)
  file(CREATE_LINK ${SOURCE_DIR}/tests/checks/kernel/boot ${WORK}/source/tests/checks/kernel/boot SYMBOLIC)
endif()
foreach(platform IN LISTS COUNT_PLATFORMS)
  foreach(made IN LISTS count_platform_${platform}_steps)
    string(REGEX REPLACE "/node_modules/.*" "/node_modules" modules "${made}")
    if(modules MATCHES "node_modules$" AND EXISTS ${SOURCE_DIR}/${modules} AND NOT EXISTS ${WORK}/source/${modules})
      file(CREATE_LINK ${SOURCE_DIR}/${modules} ${WORK}/source/${modules} SYMBOLIC)
    endif()
  endforeach()
endforeach()
file(READ ${SOURCE_DIR}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")

# One platform of each kind: the first with a release file, where the kind
# has any.
set(kinds)
foreach(platform IN LISTS COUNT_PLATFORMS)
  set(kind ${count_platform_${platform}_kind})
  if(NOT DEFINED first_${kind})
    set(first_${kind} ${platform})
    list(APPEND kinds ${kind})
  endif()
  if(count_platform_${platform}_release AND NOT DEFINED released_${kind})
    set(released_${kind} ${platform})
  endif()
endforeach()
set(originals)
foreach(kind IN LISTS kinds)
  if(DEFINED released_${kind})
    list(APPEND originals ${released_${kind}})
  else()
    list(APPEND originals ${first_${kind}})
  endif()
endforeach()

# Each copy as it is, under its new name alone.
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${i} name)
  if(NOT name IN_LIST originals)
    continue()
  endif()
  string(JSON copy GET "${presets}" configurePresets ${i})
  string(JSON copy SET "${copy}" name "\"copy-${name}\"")
  string(JSON presets SET "${presets}" configurePresets ${count} "${copy}")
  set(index_of_copy-${name} ${count})
  math(EXPR count "${count} + 1")
endforeach()
file(WRITE ${WORK}/source/CMakePresets.json "${presets}")
# A release file whose name follows from the preset's (@PRESET@) is the
# copy's own already; one that does not, the copy renames.
count_read_platforms(${WORK}/source)
foreach(name IN LISTS originals)
  set(file ${count_platform_${name}_release})
  if(file AND file STREQUAL count_platform_copy-${name}_release)
    set(at ${index_of_copy-${name}})
    string(JSON vendor ERROR_VARIABLE none GET "${presets}" configurePresets ${at} vendor)
    if(none)
      string(JSON presets SET "${presets}" configurePresets ${at} vendor "{\"count\": {}}")
    endif()
    string(JSON presets SET "${presets}" configurePresets ${at} vendor count release "\"copy-${file}\"")
  endif()
endforeach()
file(WRITE ${WORK}/source/CMakePresets.json "${presets}")

set(ENV{SOURCE_DATE_EPOCH} 0)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${WORK}/source -B ${WORK}/build -D BUILD_TESTING=ON -D COUNT_TEST_PLATFORMS=ON
          -D COUNT_RELEASE=ON -D COUNT_RELEASE_PARTIAL=ON
          -D COUNT_FREEDOS_IMAGE=${SOURCE_DIR}/../shared/freedos/FREEDOS.IMG
  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Configuring the tree with the copies failed:\n${errors}")
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N --test-dir ${WORK}/build
                OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" tests "${listing}")
list(TRANSFORM tests REPLACE "^Test +#[0-9]+: " "")
file(GLOB targets RELATIVE ${WORK}/build/CMakeFiles ${WORK}/build/CMakeFiles/release_*.dir)

set(failed)
foreach(original IN LISTS originals)
  foreach(platform IN ITEMS ${original} copy-${original})
    set(of_${platform})
    foreach(test IN LISTS tests)
      string(FIND "${test}" "${platform}." at)
      if(at EQUAL 0)
        string(LENGTH "${platform}." length)
        string(SUBSTRING "${test}" ${length} -1 rest)
        list(APPEND of_${platform} "${rest}")
      endif()
    endforeach()
  endforeach()
  set(lacking ${of_${original}})
  set(extra ${of_copy-${original}})
  list(REMOVE_ITEM lacking ${of_copy-${original}})
  list(REMOVE_ITEM extra ${of_${original}})
  if(NOT of_${original})
    list(APPEND failed "${original} has no tests")
  elseif(lacking OR extra)
    list(JOIN lacking ", " lacking)
    list(JOIN extra ", " extra)
    list(APPEND failed "copy-${original} lacks the tests [${lacking}] of ${original}, and has [${extra}] beside")
  endif()
  if(count_platform_${original}_release AND "release_${original}.dir" IN_LIST targets
     AND NOT "release_copy-${original}.dir" IN_LIST targets)
    list(APPEND failed "copy-${original} has no release target, and ${original} has")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n" failed)
  message(FATAL_ERROR "${failed}")
endif()
list(JOIN originals ", " originals)
message(STATUS "Copies of ${originals}: the same tests and release targets")
