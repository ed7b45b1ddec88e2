# Packs the ordinary build into a Debian package, with dpkg-deb, which gives
# every member root as owner and SOURCE_DATE_EPOCH as time:
#   SOURCE_DATE_EPOCH=... cmake -D BUILD_DIR=dir -D WORK=dir -D OUT=file.deb -P pack-deb.cmake
# WORK holds control.in, whose ${INSTALLED_SIZE} and ${DEPENDS} are filled in
# here, from what was installed.
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)

# dpkg-shlibdeps wants the package where a Debian source tree keeps it.
set(stage ${WORK}/debian/count)
file(REMOVE_RECURSE ${WORK}/debian)
count_run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}/usr --strip)
file(WRITE ${WORK}/debian/control "")
execute_process(COMMAND dpkg-shlibdeps -O -e ${stage}/usr/bin/count WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE depends ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^shlibs:Depends=([^\n]*).*" "\\1" DEPENDS "${depends}")

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT installed)
set(sums)
set(bytes 0)
foreach(file IN LISTS installed)
  file(MD5 ${stage}/${file} md5)
  string(APPEND sums "${md5}  ${file}\n")
  file(SIZE ${stage}/${file} size)
  math(EXPR bytes "${bytes} + (${size} + 1023) / 1024 * 1024")
endforeach()
math(EXPR INSTALLED_SIZE "(${bytes} + 1023) / 1024")
file(MAKE_DIRECTORY ${stage}/DEBIAN)
file(WRITE ${stage}/DEBIAN/md5sums "${sums}")
configure_file(${WORK}/control.in ${stage}/DEBIAN/control)

# The modes of what install and this script made follow the umask; a
# package's must not.
count_run(chmod -R u=rwX,go=rX ${stage})
count_new_output(${OUT})
count_run(dpkg-deb --root-owner-group --build ${stage} ${OUT})
