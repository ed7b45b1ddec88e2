# Builds the Debian package as Debian's tools do, from debian/ of the source
# archive SOURCE, unpacked into WORK, where dpkg-buildpackage writes its
# files beside the tree: binary only, without the tests and without a
# -dbgsym package. The package is then copied to OUT:
#   SOURCE_DATE_EPOCH=... cmake -D SOURCE=count-x.y.z.tar.gz -D WORK=dir -D OUT=file.deb -P build-deb.cmake
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
get_filename_component(archive ${SOURCE} NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" folder ${archive})
get_filename_component(name ${OUT} NAME)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
count_new_output(${OUT})
count_run(tar -xzf ${SOURCE} -C ${WORK})
# The options are the release's, not the caller's; the make that runs this
# script is not the package's, nor is its job server.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL
          "DEB_BUILD_OPTIONS=nocheck noautodbgsym"
          dpkg-buildpackage --no-sign --build=binary --build-profiles=nocheck
  WORKING_DIRECTORY ${WORK}/${folder} COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${WORK}/${name} ${OUT})
