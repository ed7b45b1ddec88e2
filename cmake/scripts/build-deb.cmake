# Builds the Debian package as Debian's tools do, from debian/ of the source
# archive SOURCE, unpacked into WORK, where dpkg-buildpackage writes its
# files beside the tree: binary only, without the tests and without a
# -dbgsym package. The package is then copied to OUT:
#   SOURCE_DATE_EPOCH=... cmake -D SOURCE=count-x.y.z.tar.gz -D WORK=dir -D OUT=file.deb -P build-deb.cmake
#
# The package is the same whatever this machine's dpkg settings: the build
# runs in an environment of the release's own, so that no DEB_* setting,
# compiler flag or dpkg-deb option of the caller's reaches it, with a user
# configuration folder that is empty. The system's files cannot be shut
# out: any setting in them stops the release, named.
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
set(settings)
foreach(config IN ITEMS buildflags.conf buildpackage.conf shlibs.default shlibs.override)
  set(path /etc/dpkg/${config})
  if(EXISTS ${path})
    file(STRINGS ${path} lines REGEX "^[ \t]*[^# \t]")
    foreach(line IN LISTS lines)
      list(APPEND settings "${path}: ${line}")
    endforeach()
  endif()
endforeach()
if(settings)
  list(JOIN settings "\n  " settings)
  message(FATAL_ERROR "The release's Debian package would depend on this machine's dpkg settings:\n  ${settings}\n"
                      "Build the release where these files have no settings.")
endif()

get_filename_component(archive ${SOURCE} NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" folder ${archive})
get_filename_component(name ${OUT} NAME)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/config)
count_new_output(${OUT})
count_run(tar -xzf ${SOURCE} -C ${WORK})
execute_process(
  COMMAND env -i PATH=$ENV{PATH} HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/config
          SOURCE_DATE_EPOCH=$ENV{SOURCE_DATE_EPOCH} "DEB_BUILD_OPTIONS=nocheck noautodbgsym"
          dpkg-buildpackage --no-sign --build=binary --build-profiles=nocheck
  WORKING_DIRECTORY ${WORK}/${folder} COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${WORK}/${name} ${OUT})
