# count_missing(VARIABLE NEED...): sets VARIABLE to the Debian packages that
# would give this machine what it lacks of these programs and files (a need
# that starts with / is a file, or a glob for a path that holds a compiler's
# version), joined by commas, or to nothing; each
# program found is in tool_path_<NEED>. The platforms' packages come from
# platforms.cmake; these are the tests' own.
set(count_package_strace strace)
set(count_package_git git)
set(count_package_lintian lintian)
set(count_package_hardening-check devscripts)
set(count_package_dpkg-deb dpkg)
set(count_package_dpkg-shlibdeps dpkg-dev)
set(count_package_zip zip)
function(count_missing variable)
  set(missing)
  foreach(need IN LISTS ARGN)
    if(need MATCHES "^/")
      file(GLOB found ${need})
    else()
      find_program(tool_path_${need} ${need} PATHS /usr/lib/wine)  # Debian keeps wine64 there
      set(found ${tool_path_${need}})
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
  list(JOIN missing ", " missing)
  set(${variable} "${missing}" PARENT_SCOPE)
endfunction()

# count_install_hint(VARIABLE MISSING): what to tell the reader to install,
# from count_missing's answer.
function(count_install_hint variable missing)
  if(missing MATCHES ", ")
    set(${variable} "install the Debian packages ${missing}" PARENT_SCOPE)
  else()
    set(${variable} "install the Debian package ${missing}" PARENT_SCOPE)
  endif()
endfunction()
