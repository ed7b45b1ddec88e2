# Run by cpack after each generator. In a .deb that CPack packs, each member
# of the outer ar archive has the mode its file took from the umask of the
# machine; set them as dpkg-deb does, so that the package does not depend
# on it. An ar member's header is 60 bytes, its mode in octal at offset 40
# and its size in decimal at 48, and members start on even offsets.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(WRITE ${package}.mode "100644  ")
  file(SIZE ${package} end)
  set(header 8)  # after the magic "!<arch>\n"
  while(header LESS end)
    math(EXPR mode_at "${header} + 40")
    math(EXPR size_at "${header} + 48")
    file(READ ${package} size OFFSET ${size_at} LIMIT 10)
    string(STRIP "${size}" size)
    execute_process(COMMAND dd of=${package} bs=1 seek=${mode_at} conv=notrunc status=none
                    INPUT_FILE ${package}.mode COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
  endwhile()
  file(REMOVE ${package}.mode)
endforeach()
