# count_missing(VARIABLE TOOL... [FILES path...]): sets VARIABLE to what of
# these programs and files this machine lacks, joined by commas, or to
# nothing; each program found is in tool_path_<TOOL>.
function(count_missing variable)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FILES")
  set(missing)
  foreach(tool IN LISTS arg_UNPARSED_ARGUMENTS)
    find_program(tool_path_${tool} ${tool} PATHS /usr/lib/wine)  # Debian keeps wine64 there
    if(NOT tool_path_${tool})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  foreach(file IN LISTS arg_FILES)
    if(NOT EXISTS ${file})
      list(APPEND missing ${file})
    endif()
  endforeach()
  list(JOIN missing ", " missing)
  set(${variable} "${missing}" PARENT_SCOPE)
endfunction()
