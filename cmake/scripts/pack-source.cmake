# Packs the source: the tracked files of the git work tree, or, in an
# unpacked source archive, the files that it records, with the record
# itself (source-archive.cmake: the date and the list). debian/ is left
# out: the archive is the upstream tarball of the Debian source package,
# which carries debian/ in a tarball of its own; unpacked together
# (dpkg-source -x), they build the same release, this archive included:
#   cmake -D SOURCE_DIR=dir [-D GIT=git] -D EPOCH=seconds -D WORK=dir -D OUT=file.tar.gz -P pack-source.cmake
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
set(record source-archive.cmake)
if(EXISTS ${SOURCE_DIR}/.git)
  # One name a line, unquoted: CMake cannot split on NUL.
  execute_process(COMMAND ${GIT} -c core.quotePath=false ls-files WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE listed COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" listed "${listed}")
  set(files)
  foreach(file IN LISTS listed)
    # A file deleted in the work tree but not yet in the index is gone.
    if(file AND EXISTS ${SOURCE_DIR}/${file} AND NOT file MATCHES "^debian/")
      list(APPEND files ${file})
    endif()
  endforeach()
else()
  include(${SOURCE_DIR}/${record})
  set(files ${COUNT_SOURCE_FILES})
  list(REMOVE_ITEM files ${record})
endif()
list(APPEND files ${record})
list(SORT files)

get_filename_component(name ${OUT} NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" folder ${name})
file(REMOVE_RECURSE ${WORK})
count_new_output(${OUT})
foreach(file IN LISTS files)
  if(NOT file STREQUAL record)
    get_filename_component(where ${file} DIRECTORY)
    file(COPY ${SOURCE_DIR}/${file} DESTINATION ${WORK}/${folder}/${where})
  endif()
endforeach()
string(REPLACE ";" "\n  " listing "${files}")
file(WRITE ${WORK}/${folder}/${record}
  "# Written by the release into its source archive: the date of the\n"
  "# release and the files of the archive.\n"
  "set(COUNT_SOURCE_DATE_EPOCH ${EPOCH})\n"
  "set(COUNT_SOURCE_FILES\n  ${listing})\n")
count_tar_gz(${WORK} ${folder} ${EPOCH} ${OUT})
