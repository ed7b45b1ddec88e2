# Installs BUILD_DIR into a fresh PREFIX and checks that the program and its
# manual page land where users look for them: BINDIR and MANDIR, the build's
# own install folders (GNUInstallDirs in a script would guess them, and warn).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
foreach(file IN ITEMS "${BINDIR}/count" "${MANDIR}/man1/count.1.gz")
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "install did not put ${file} in place")
  endif()
endforeach()
