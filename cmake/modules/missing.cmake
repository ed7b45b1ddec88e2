# count_missing(VARIABLE NEED...): sets VARIABLE to the list of Debian
# packages that would give this machine what it lacks of these programs and
# files (a need that starts with / is a file, or a glob for a path that
# holds a compiler's version), or to nothing. Each program
# found is in the cache entry count_tool_<NEED>, by which the tests and the
# release call it. The platforms' packages come from platform-list.cmake;
# these are the tests' and the release's own.
include_guard(GLOBAL)
set(count_package_strace strace)
set(count_package_git git)
set(count_package_gpg gnupg)
set(count_package_lintian lintian)
set(count_package_hardening-check devscripts)
set(count_package_dpkg-deb dpkg)
set(count_package_dpkg-buildpackage dpkg-dev)
set(count_package_dh debhelper)
set(count_package_zip zip)
set(count_package_ldd libc-bin)
set(count_package_/usr/share/build-essential/list build-essential)
# What the release's Debian package is made with; dpkg-buildpackage refuses
# to build where build-essential is missing, whatever debian/control asks.
set(count_debian_package_needs dpkg-buildpackage dh /usr/share/build-essential/list)
# The release's, which also dates the record of the build (build-deb.cmake).
set(count_package_faketime faketime)
set(count_release_debian_needs ${count_debian_package_needs} faketime)
function(count_missing variable)
  set(missing)
  foreach(need IN LISTS ARGN)
    if(need MATCHES "^/")
      file(GLOB found ${need})
    else()
      find_program(count_tool_${need} ${need})
      set(found ${count_tool_${need}})
    endif()
    if(NOT found)
      if(DEFINED count_package_${need})
        list(APPEND missing ${count_package_${need}})
      else()
        list(APPEND missing ${need})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES missing)
  set(${variable} ${missing} PARENT_SCOPE)
endfunction()

# count_foreign_architectures(VARIABLE PACKAGE...): the architectures that
# packages written NAME:ARCH (wine32:i386) need added first.
function(count_foreign_architectures variable)
  set(architectures ${ARGN})
  list(FILTER architectures INCLUDE REGEX ":")
  list(TRANSFORM architectures REPLACE ".*:" "")
  list(REMOVE_DUPLICATES architectures)
  set(${variable} ${architectures} PARENT_SCOPE)
endfunction()

# count_install_hint(VARIABLE PACKAGE...): what to tell the reader to install.
function(count_install_hint variable)
  count_foreign_architectures(architectures ${ARGN})
  list(LENGTH ARGN count)
  list(JOIN ARGN ", " packages)
  if(count GREATER 1)
    set(hint "install the Debian packages ${packages}")
  else()
    set(hint "install the Debian package ${packages}")
  endif()
  foreach(architecture IN LISTS architectures)
    string(APPEND hint " (after dpkg --add-architecture ${architecture})")
  endforeach()
  set(${variable} "${hint}" PARENT_SCOPE)
endfunction()
