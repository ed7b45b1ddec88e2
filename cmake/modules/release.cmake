# The release, written into dist/ of this build tree, which holds nothing
# else:
#   one file per platform       as CMakePresets.json names it, each platform
#                               built here from its preset, packed as its
#                               kind packs it, and run once as its tests run
#                               it
#   count-<version>.tar.gz      the source
#   count_<version>-<revision>.dsc, count_<version>-<revision>.debian.tar.xz
#                               the Debian source package over that source
#   count_<version>-<revision>_<arch>.deb, count_<version>-<revision>_<arch>.buildinfo
#                               the Debian package, as dpkg-buildpackage
#                               builds it from the source package, and the
#                               record of that build
#   count-<version>.spdx.json   the bill of materials: each of the above,
#                               its licence and what made it (sbom.cmake)
#   SHA256SUMS                  over all of them
#   SHA256SUMS.asc, count-<version>.tar.gz.asc, signing-key.asc
#                               where the maintainer's key is given, their
#                               signatures and the key's public part
# Each is built, staged and packed by one script, so nothing rewrites what
# another tool wrote. Where this machine lacks what a file needs, configuring
# fails and names the packages to install, unless COUNT_RELEASE_PARTIAL asks
# for a release of what can be made here; it then says what it leaves out.
include(${CMAKE_CURRENT_LIST_DIR}/platform-list.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/missing.cmake)
count_read_platforms(${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
option(COUNT_RELEASE_PARTIAL "Make the release of what this machine can build, leaving out the rest" OFF)
set(left_out)  # each file left out, and why
set(left_out_packages)

# leave_out(FILE REASON): FILE cannot be made here.
macro(leave_out file reason)
  list(APPEND left_out "${file}: ${reason}")
endmacro()

# leave_out_lacking(FILE PACKAGE...): FILE needs these packages, which this
# machine lacks.
macro(leave_out_lacking file)
  count_install_hint(hint ${ARGN})
  leave_out("${file}" "${hint}")
  list(APPEND left_out_packages ${ARGN})
endmacro()
set(dist ${PROJECT_BINARY_DIR}/dist)
set(scripts ${PROJECT_SOURCE_DIR}/cmake/scripts)
file(REMOVE_RECURSE ${dist})

# Every time in the release, but the Debian packages' (below), is
# SOURCE_DATE_EPOCH, as reproducible builds set it; or else the last
# commit's; or else, in an unpacked source archive, the one that the
# archive records.
set(source_record ${PROJECT_SOURCE_DIR}/source-archive.cmake)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${epoch}\": it must be a whole number of seconds since 1970, or unset")
  endif()
elseif(EXISTS ${PROJECT_SOURCE_DIR}/.git)
  count_missing(missing git)
  if(missing)
    message(FATAL_ERROR "The release takes its date from the last commit: install the Debian package git, or set SOURCE_DATE_EPOCH")
  endif()
  execute_process(COMMAND ${count_tool_git} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
elseif(EXISTS ${source_record})
  include(${source_record})
  set(epoch ${COUNT_SOURCE_DATE_EPOCH})
else()
  message(FATAL_ERROR "The release has no date: set SOURCE_DATE_EPOCH")
endif()
# string(TIMESTAMP) reads it too.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

set(files)
set(targets)

# How a kind's count_<kind>_try(PRESET BUILD FILE WORK VARIABLE) runs its
# release file FILE once: each helper appends to VARIABLE one COMMAND of the
# platform's release target, which runs after the file is packed, and which
# stops the release, naming the platform, where the run fails.

# count_try_step(VARIABLE PRESET FILE WORK [UNPACK] COMMAND...): COMMAND,
# whose failure is FILE's; with UNPACK, after FILE (a .tar.gz or .zip) is
# unpacked into WORK/unpacked.
function(count_try_step variable preset file work)
  cmake_parse_arguments(PARSE_ARGV 4 arg "UNPACK" "" "")
  list(APPEND ${variable} COMMAND ${CMAKE_COMMAND} -D PLATFORM=${preset} -D FILE=${file} -D WORK=${work}
       -D UNPACK=${arg_UNPACK} -P ${scripts}/try-release-file.cmake -- ${arg_UNPARSED_ARGUMENTS})
  return(PROPAGATE ${variable})
endfunction()

# count_try_program(VARIABLE PRESET BUILD FILE WORK [MEMBER path]
#                   [ENVIRONMENT var=value...]): FILE's program, run as
# BUILD/count.command runs the build's (its emulator, if any, then the
# program), by cmake/scripts/try-program.sh: FILE itself, or with MEMBER, that file
# of FILE unpacked; in the environment given, in env's words.
function(count_try_program variable preset build file work)
  cmake_parse_arguments(PARSE_ARGV 5 arg "" "MEMBER" "ENVIRONMENT")
  set(program ${file})
  set(unpack)
  if(arg_MEMBER)
    set(program ${work}/unpacked/${arg_MEMBER})
    set(unpack UNPACK)
  endif()
  count_try_step(${variable} ${preset} ${file} ${work} ${unpack}
    env ${arg_ENVIRONMENT} sh ${scripts}/try-program.sh ${build}/count.command ${program})
  return(PROPAGATE ${variable})
endfunction()

# count_try_tar_gz(VARIABLE PRESET BUILD FILE WORK): the program of a
# .tar.gz that count_pack_tar_gz packed, run as count_try_program runs it.
function(count_try_tar_gz variable preset build file work)
  get_filename_component(name ${file} NAME)
  string(REGEX REPLACE "\\.tar\\.gz$" "" folder ${name})
  count_try_program(${variable} ${preset} ${build} ${file} ${work} MEMBER ${folder}/bin/count)
  return(PROPAGATE ${variable})
endfunction()

# What the bill of materials says of each file (sbom.cmake reads it):
# count_describe(FILE PURPOSE purpose LICENCE licence [BUILD dir] [FROM file] [DESCRIBES file]
#                [TOOLS program...] [CARRIES file licence...] [LOADS file licence...])
# where PURPOSE is SPDX's primaryPackagePurpose (APPLICATION, ARCHIVE, ...).
set(sbom_facts)
function(count_describe name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PURPOSE;LICENCE;BUILD;FROM;DESCRIBES" "TOOLS;CARRIES;LOADS")
  set(facts "set(sbom_${name}_licence [[${arg_LICENCE}]])\n")
  foreach(key IN ITEMS PURPOSE BUILD FROM DESCRIBES TOOLS)
    string(TOLOWER ${key} variable)
    string(APPEND facts "set(sbom_${name}_${variable} [[${arg_${key}}]])\n")
  endforeach()
  foreach(key IN ITEMS CARRIES LOADS)
    string(TOLOWER ${key} variable)
    set(parts)
    set(pairs ${arg_${key}})
    while(pairs)
      list(POP_FRONT pairs part licence)
      list(APPEND parts ${part})
      string(APPEND facts "set(sbom_${name}_${variable}_${part} [[${licence}]])\n")
    endwhile()
    string(APPEND facts "set(sbom_${name}_${variable} [[${parts}]])\n")
  endforeach()
  set(sbom_facts "${sbom_facts}${facts}" PARENT_SCOPE)
endfunction()

# The project's own licence and copyright, as .reuse/dep5 states them for
# its files (the first stanza, Files: *), and its authors; the source
# archive has every licence there.
file(STRINGS ${PROJECT_SOURCE_DIR}/.reuse/dep5 dep5_licences REGEX "^License: ")
list(TRANSFORM dep5_licences REPLACE "^License: " "")
list(GET dep5_licences 0 own_licence)
list(REMOVE_DUPLICATES dep5_licences)
list(JOIN dep5_licences " AND " source_licence)
file(STRINGS ${PROJECT_SOURCE_DIR}/.reuse/dep5 dep5_copyright REGEX "^Copyright: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: " "Copyright (c) " own_copyright "${dep5_copyright}")
file(STRINGS ${PROJECT_SOURCE_DIR}/.reuse/dep5 dep5_contact REGEX "^Upstream-Contact: ")
string(REGEX REPLACE "^Upstream-Contact: (.*) <(.*)>$" "\\1 (\\2)" authors "${dep5_contact}")

# Each platform's file. Two platforms cannot share one.
foreach(platform IN LISTS COUNT_PLATFORMS)
  set(name ${count_platform_${platform}_release})
  if(NOT name)
    continue()
  endif()
  if(DEFINED released_by_${name})
    message(FATAL_ERROR "The platforms ${released_by_${name}} and ${platform} both name the release file ${name}")
  endif()
  set(released_by_${name} ${platform})
  count_missing(missing ${count_platform_${platform}_release_needs})
  if(missing)
    leave_out_lacking(${name} ${missing})
    continue()
  endif()
  set(kind ${count_platform_${platform}_kind})
  set(build ${PROJECT_BINARY_DIR}/platforms/${platform})
  set(work ${PROJECT_BINARY_DIR}/try/${platform})
  set(try)
  cmake_language(CALL count_${kind}_try ${platform} ${build} ${dist}/${name} ${work} try)
  # Stripping a Windows program stamps its header with the time, or with
  # SOURCE_DATE_EPOCH where that is set.
  add_custom_target(release_${platform} ALL
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
            ${CMAKE_COMMAND} -D PRESET=${platform} -D SOURCE_DIR=${PROJECT_SOURCE_DIR} -D BUILD_DIR=${build}
            -D VERSION=${PROJECT_VERSION} -D EPOCH=${epoch} -D OUT=${dist}/${name} -P ${scripts}/pack-platform.cmake
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${work}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
    ${try}
    BYPRODUCTS ${dist}/${name}
    VERBATIM)
  set(carries)
  foreach(part IN LISTS count_platform_${platform}_carries)
    list(APPEND carries ${part} "${count_platform_${platform}_carries_${part}}")
  endforeach()
  # A file that its kind packs with a packer is an archive; else it is the
  # program itself.
  if(count_platform_${platform}_pack)
    set(purpose ARCHIVE)
  else()
    set(purpose APPLICATION)
  endif()
  count_describe(${name} PURPOSE ${purpose} LICENCE ${own_licence} BUILD ${build} FROM count-${PROJECT_VERSION}.tar.gz
                 TOOLS cmake ${count_platform_${platform}_pack} CARRIES ${carries})
  list(APPEND files ${name})
  list(APPEND targets release_${platform})
endforeach()

# The source: the tracked files but debian/, and a record of the date and
# of the list, from which the unpacked Debian source package (this archive
# with debian/) makes the same release, this archive too.
set(source count-${PROJECT_VERSION}.tar.gz)
if(EXISTS ${PROJECT_SOURCE_DIR}/.git OR EXISTS ${source_record})
  add_custom_target(release_source ALL
    COMMAND ${CMAKE_COMMAND} -D SOURCE_DIR=${PROJECT_SOURCE_DIR} -D GIT=${count_tool_git} -D EPOCH=${epoch}
            -D WORK=${PROJECT_BINARY_DIR}/source -D OUT=${dist}/${source} -P ${scripts}/pack-source.cmake
    BYPRODUCTS ${dist}/${source}
    VERBATIM)
  # Packed by tar and gzip alike from a work tree and from an unpacked
  # archive, where git, which lists the files of the first, has no part.
  count_describe(${source} PURPOSE SOURCE LICENCE "${source_licence}" TOOLS cmake tar gzip)
  list(APPEND files ${source})
  list(APPEND targets release_source)
else()
  leave_out(${source} "the tree is neither a git work tree nor an unpacked source archive")
endif()

# The Debian packages: the source package, over the source archive as its
# upstream tarball, and the binary package that dpkg-buildpackage makes of
# it, without its tests (the release's are run elsewhere), with the
# .buildinfo that records that build, in a folder of their own, since it
# writes its files beside the tree that it builds. Their time is the newest
# debian/changelog entry's, as dpkg-buildpackage takes it by itself, so that
# a packager's rebuild of the source package gives the same .deb.
count_missing(missing ${count_release_debian_needs})
if(missing)
  leave_out_lacking("the Debian packages" ${missing})
elseif(NOT EXISTS ${PROJECT_SOURCE_DIR}/debian/changelog)
  leave_out("the Debian packages" "this source archive has no debian/, which comes with the Debian source package")
else()
  execute_process(COMMAND dpkg-parsechangelog -l ${PROJECT_SOURCE_DIR}/debian/changelog -S Version
                  OUTPUT_VARIABLE debian_version OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg --print-architecture
                  OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
  set(debian_files count_${debian_version}.dsc count_${debian_version}.debian.tar.xz
                   count_${debian_version}_${architecture}.deb count_${debian_version}_${architecture}.buildinfo)
  if(TARGET release_source)
    list(TRANSFORM debian_files PREPEND ${dist}/ OUTPUT_VARIABLE debian_paths)
    add_custom_target(release_deb ALL
      COMMAND ${CMAKE_COMMAND} -D SOURCE=${dist}/${source} -D DEBIAN=${PROJECT_SOURCE_DIR}/debian
              -D WORK=${PROJECT_BINARY_DIR}/deb -D DIST=${dist} -D FAKETIME=${count_tool_faketime}
              "-D FILES=${debian_files}"
              -P ${scripts}/build-deb.cmake
      BYPRODUCTS ${debian_paths}
      VERBATIM)
    add_dependencies(release_deb release_source)
    # The package's program is the ordinary build, which loads the C
    # library and carries its start-up files and gcc's.
    execute_process(COMMAND dpkg-architecture -qDEB_HOST_GNU_TYPE
                    OUTPUT_VARIABLE host_type OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    list(GET debian_files 0 dsc)
    list(GET debian_files 2 deb)
    count_describe(${dsc} PURPOSE SOURCE LICENCE ${own_licence} TOOLS dpkg-source)
    count_describe(count_${debian_version}.debian.tar.xz PURPOSE SOURCE LICENCE ${own_licence} TOOLS dpkg-source tar xz)
    count_describe(${deb} PURPOSE INSTALL LICENCE ${own_licence}
                   BUILD ${PROJECT_BINARY_DIR}/deb/count-${PROJECT_VERSION}/obj-${host_type}
                   FROM ${source} TOOLS cmake dpkg-buildpackage dh dpkg-deb
                   CARRIES Scrt1.o LGPL-2.1-or-later crtbeginS.o "GPL-3.0-or-later WITH GCC-exception-3.1"
                   LOADS libc.so.6 LGPL-2.1-or-later)
    count_describe(count_${debian_version}_${architecture}.buildinfo PURPOSE OTHER LICENCE NOASSERTION DESCRIBES ${deb}
                   TOOLS dpkg-genbuildinfo faketime)
    list(APPEND files ${debian_files})
    list(APPEND targets release_deb)
  else()
    leave_out("the Debian packages" "they are built from ${source}")
  endif()
endif()

# A release is whole, or, when asked for, says what it lacks.
if(left_out)
  list(JOIN left_out "\n  " lacking)
  set(install)
  if(left_out_packages)
    list(REMOVE_DUPLICATES left_out_packages)
    list(SORT left_out_packages)
    count_install_hint(install ${left_out_packages})
    set(install "To make all of it, ${install}.\n")
  endif()
  if(NOT COUNT_RELEASE_PARTIAL)
    message(FATAL_ERROR "This machine cannot make the whole release; it lacks what these need:\n  ${lacking}\n"
                        "${install}Or configure with -D COUNT_RELEASE_PARTIAL=ON for a release without them.")
  endif()
  message(WARNING "A partial release, as COUNT_RELEASE_PARTIAL asks; it leaves out:\n  ${lacking}\n${install}")
endif()

# Last, the bill of materials, then the sums over it and the rest, then the
# signatures of the sums and of the source, where the environment of the
# build names the maintainer's key (sign-release.cmake).
set(sbom count-${PROJECT_VERSION}.spdx.json)
set(sbom_header "set(sbom_files [[${files}]])\nset(sbom_version ${PROJECT_VERSION})\n")
string(APPEND sbom_header "set(sbom_authors [[${authors}]])\nset(sbom_copyright [[${own_copyright}]])\n")
string(APPEND sbom_header "set(sbom_namespace https://count.example.org/spdx/)\n")
file(WRITE ${PROJECT_BINARY_DIR}/sbom-facts.cmake "${sbom_header}${sbom_facts}")
list(APPEND files ${sbom})
list(TRANSFORM files PREPEND ${dist}/ OUTPUT_VARIABLE paths)
# gpg, found here as count_tool_gpg; only a release that a key asks to be
# signed needs it, and sign-release.cmake says so.
count_missing(signing_missing gpg)
set(signed SHA256SUMS)
if(TARGET release_source)
  list(APPEND signed ${source})
endif()
add_custom_target(release ALL
  COMMAND ${CMAKE_COMMAND} -D FACTS=${PROJECT_BINARY_DIR}/sbom-facts.cmake -D DIST=${dist} -D OUT=${dist}/${sbom}
          -D EPOCH=${epoch} -P ${scripts}/sbom.cmake
  COMMAND ${CMAKE_COMMAND} -D "FILES=${paths}" -D OUT=${dist}/SHA256SUMS -P ${scripts}/sha256sums.cmake
  COMMAND ${CMAKE_COMMAND} -D GPG=${count_tool_gpg} -D DIST=${dist} "-D FILES=${signed}" -P ${scripts}/sign-release.cmake
  VERBATIM)
if(targets)
  add_dependencies(release ${targets})
endif()
