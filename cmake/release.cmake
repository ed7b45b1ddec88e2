# The release: this build's program in a Debian package, and the other
# hosts' programs, each built here from its preset, in an archive each,
# with SHA256SUMS over them all, in this build tree. Where a host's
# toolchain is missing, its archive is left out, and configuring says so.

# Every time in the packages is the last commit's, unless the caller gives
# one, as reproducible builds do.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_package(Git REQUIRED)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
set(COUNT_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})

set(release ${PROJECT_BINARY_DIR}/release)
string(REPLACE "." "" dos_version ${PROJECT_VERSION})

# The Debian package: the ordinary build, and what Debian asks to go with it.
set(COUNT_MAINTAINER "The count authors <count@example.org>" CACHE STRING "The Debian package's maintainer")
set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/count)
file(READ LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" copyright "${license}")
set(copyright ${CMAKE_MATCH_1})
string(REGEX REPLACE "^.*${CMAKE_MATCH_1}\n\n" "" license_text "${license}")
string(REGEX REPLACE "\n$" "" license_text "${license_text}")
string(REGEX REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REGEX REPLACE "\n" "\n " license_text " ${license_text}")
file(WRITE ${release}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: count\n\n"
  "Files: *\nCopyright: ${copyright}\nLicense: Expat\n${license_text}\n")
string(TIMESTAMP changed "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${release}/changelog.Debian
  "count (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
  "  * Release ${PROJECT_VERSION}; changelog.gz says what it brings.\n\n"
  " -- ${COUNT_MAINTAINER}  ${changed}\n")
add_custom_command(OUTPUT ${release}/changelog.gz ${release}/changelog.Debian.gz
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/CHANGELOG.md > ${release}/changelog.gz
  COMMAND gzip -9n -c ${release}/changelog.Debian > ${release}/changelog.Debian.gz
  DEPENDS CHANGELOG.md ${release}/changelog.Debian)
# The text files, with CR LF line ends for Windows and DOS.
foreach(text IN ITEMS README.md LICENSE)
  add_custom_command(OUTPUT ${release}/crlf/${text}
    COMMAND ${CMAKE_COMMAND} -D IN=${PROJECT_SOURCE_DIR}/${text} -D OUT=${release}/crlf/${text}
            -P ${PROJECT_SOURCE_DIR}/cmake/crlf.cmake
    DEPENDS ${text})
endforeach()
add_custom_target(release_documents ALL
  DEPENDS ${release}/changelog.gz ${release}/changelog.Debian.gz ${release}/crlf/README.md ${release}/crlf/LICENSE)
install(FILES ${release}/copyright ${release}/changelog.gz ${release}/changelog.Debian.gz DESTINATION ${doc})

# count_release_host(COMPONENT PRESET PROGRAM [STRIP] [DESTINATION dir] NEEDS tool...):
# builds PRESET into hosts/PRESET and puts its PROGRAM, as installed, into
# the archive of COMPONENT.
set(hosts ${PROJECT_BINARY_DIR}/hosts)
set(archives)
include(${CMAKE_CURRENT_LIST_DIR}/missing.cmake)
function(count_release_host component preset program)
  cmake_parse_arguments(PARSE_ARGV 3 arg "STRIP" "DESTINATION" "NEEDS")
  count_missing(missing ${arg_NEEDS})
  if(missing)
    message(STATUS "The release leaves out ${component}: not found: ${missing}")
    return()
  endif()
  set(stage ${hosts}/${preset}/stage)
  add_custom_target(release_${preset} ALL
    COMMAND ${CMAKE_COMMAND} -D PRESET=${preset} -D SOURCE_DIR=${PROJECT_SOURCE_DIR} -D BUILD_DIR=${hosts}/${preset}
            -D STAGE=${stage} -D STRIP=${arg_STRIP} -P ${PROJECT_SOURCE_DIR}/cmake/build-host.cmake
    VERBATIM)
  install(PROGRAMS ${stage}/bin/${program} DESTINATION ${arg_DESTINATION} COMPONENT ${component} EXCLUDE_FROM_ALL)
  set(archives ${archives} ${component} PARENT_SCOPE)
endfunction()

# The Linux archives: the program, its manual page, the README and the
# licence, in a folder of the archive's name.
macro(count_release_linux component preset)
  count_release_host(${component} ${preset} count STRIP DESTINATION ${CMAKE_INSTALL_BINDIR} ${ARGN})
  if(${component} IN_LIST archives)
    install(FILES ${PROJECT_BINARY_DIR}/count.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
            COMPONENT ${component} EXCLUDE_FROM_ALL)
    install(FILES README.md LICENSE DESTINATION . COMPONENT ${component} EXCLUDE_FROM_ALL)
  endif()
endmacro()
if(CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL "x86_64")
  count_release_linux(linux-x86_64 minimal NEEDS g++)
else()
  message(STATUS "The release leaves out linux-x86_64: the minimal build for x86-64 needs an x86-64 machine")
endif()
count_release_linux(linux-aarch64 minimal-aarch64 NEEDS aarch64-linux-gnu-g++ aarch64-linux-gnu-gcc)
count_release_linux(linux-s390x s390x NEEDS s390x-linux-gnu-g++)

# The zip archives, flat, with the text files in CR LF.
count_release_host(windows-x86_64 win64 count.exe STRIP DESTINATION . NEEDS x86_64-w64-mingw32-g++)
if(windows-x86_64 IN_LIST archives)
  install(FILES ${release}/crlf/README.md DESTINATION . RENAME README.txt COMPONENT windows-x86_64 EXCLUDE_FROM_ALL)
  install(FILES ${release}/crlf/LICENSE DESTINATION . RENAME LICENSE.txt COMPONENT windows-x86_64 EXCLUDE_FROM_ALL)
endif()
# DOS: 8.3 names in capitals.
count_release_host(dos dos COUNT.COM DESTINATION . NEEDS clang++ ld.lld)
if(dos IN_LIST archives)
  install(FILES ${release}/crlf/README.md DESTINATION . RENAME README.TXT COMPONENT dos EXCLUDE_FROM_ALL)
  install(FILES ${release}/crlf/LICENSE DESTINATION . RENAME LICENSE.TXT COMPONENT dos EXCLUDE_FROM_ALL)
endif()

# The Debian package is CPack's DEB; the archives are written by
# release-archives.cmake from what CPack stages for each component, since
# CPack's own archives take the builder's owner; that script also writes
# SHA256SUMS, last.
set(generators)
set(files)
find_program(COUNT_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(COUNT_DPKG_SHLIBDEPS)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND generators DEB)
  list(APPEND files count_${PROJECT_VERSION}_${architecture}.deb)
else()
  message(STATUS "The release leaves out the Debian package: not found: dpkg-shlibdeps")
endif()
find_program(COUNT_ZIP zip)
set(archive_names)
foreach(component IN LISTS archives)
  if(component MATCHES "^linux-")
    set(name count-${PROJECT_VERSION}-${component}.tar.gz)
  elseif(NOT COUNT_ZIP)
    message(STATUS "The release leaves out ${component}: not found: zip")
    continue()
  elseif(component STREQUAL "dos")
    set(name COUNT${dos_version}.ZIP)
  else()
    set(name count-${PROJECT_VERSION}-${component}.zip)
  endif()
  list(APPEND archive_names ${component}=${name})
  list(APPEND files ${name})
endforeach()
list(APPEND generators External)

set(CPACK_PACKAGE_NAME count)
set(CPACK_PACKAGE_VENDOR "The count authors")
set(CPACK_PACKAGE_CONTACT ${COUNT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write the numbers 0 to 12 to standard output")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "count writes the whole numbers from 0 to 12, each followed by one space,"
  "to standard output: exactly 29 bytes, with no line terminator. It reads no"
  "arguments, environment or input. Its exit status is 0 when all of the"
  "output was written and 1 when any of it was lost; it writes nothing to"
  "standard error.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_GENERATOR ${generators})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_EXTERNAL_COMPONENT_INSTALL ON)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/release-archives.cmake)
# Packages that do not depend on the umask of the machine.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/release-stage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/release-deb.cmake)
# What each generator takes, and what the archive script needs to know.
configure_file(cmake/cpack-generator.cmake.in cpack-generator.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-generator.cmake)
include(CPack)
