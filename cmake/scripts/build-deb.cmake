# Builds the Debian source package and binary package as Debian's tools do:
# the source archive SOURCE as the upstream tarball, unpacked into WORK
# with the folder DEBIAN as its debian/, where dpkg-buildpackage writes its
# files beside the tree; the binary without the tests and without a -dbgsym
# package. FILES, the source package's .dsc and .debian.tar.xz, the .deb
# and the .buildinfo, are then copied into DIST:
#   cmake -D SOURCE=count-x.y.z.tar.gz -D DEBIAN=debian -D WORK=dir -D DIST=dir -D FAKETIME=/usr/bin/faketime
#         -D "FILES=count_x.y.z-r.dsc;count_x.y.z-r.debian.tar.xz;count_x.y.z-r_arch.deb;count_x.y.z-r_arch.buildinfo"
#         -P build-deb.cmake
#
# The packages are the same whatever this machine's dpkg settings: the build
# runs in an environment of the release's own, so that no DEB_* setting,
# compiler flag or dpkg-deb option of the caller's reaches it, with a user
# configuration folder that is empty. The system's files cannot be shut
# out: any setting in them stops the release, named. Their time is the
# newest debian/changelog entry's, which dpkg-buildpackage takes where
# SOURCE_DATE_EPOCH is unset, so that a packager's plain dpkg-buildpackage
# of the source package makes the same .deb. The .buildinfo, which records
# the build, has that time as its Build-Date too, rather than the clock's,
# and its job count is fixed, so that it does not change from one build or
# machine to another either.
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
string(REGEX REPLACE "^count-(.*)$" "count_\\1.orig.tar.gz" orig ${folder})
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/config)
foreach(name IN LISTS FILES)
  count_new_output(${DIST}/${name})
endforeach()
file(COPY_FILE ${SOURCE} ${WORK}/${orig})
count_run(tar -xzf ${SOURCE} -C ${WORK})
# The modes of debian/, which its tarball keeps, are the tree's, not the
# umask's.
file(COPY ${DEBIAN} DESTINATION ${WORK}/${folder})
count_run(chmod -R u=rwX,go=rX ${WORK}/${folder}/debian)
# dpkg-buildpackage runs dpkg-genbuildinfo by its name, here found first
# in a folder where it is run at that time, on a clock that stands still:
# one that starts there and runs gives a later second to a dpkg-genbuildinfo
# that a busy machine slows.
find_program(genbuildinfo dpkg-genbuildinfo REQUIRED)
file(CONFIGURE OUTPUT ${WORK}/dated/dpkg-genbuildinfo @ONLY CONTENT [[#!/bin/sh
TZ=UTC exec "@FAKETIME@" -f "$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')" "@genbuildinfo@" "$@"
]])
file(CHMOD ${WORK}/dated/dpkg-genbuildinfo PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                  WORLD_READ WORLD_EXECUTE)
execute_process(
  COMMAND env -i PATH=${WORK}/dated:$ENV{PATH} HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/config
          "DEB_BUILD_OPTIONS=nocheck noautodbgsym"
          dpkg-buildpackage --no-sign --build=source,binary --build-profiles=nocheck --jobs=4
  WORKING_DIRECTORY ${WORK}/${folder} COMMAND_ERROR_IS_FATAL ANY)
foreach(name IN LISTS FILES)
  file(COPY_FILE ${WORK}/${name} ${DIST}/${name})
endforeach()
