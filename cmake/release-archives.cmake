# Run by cpack's External generator, after the Debian package: writes each
# component that CPack staged into its archive, then SHA256SUMS over all the
# release's files. Everything in the archives has the same time (the
# release's SOURCE_DATE_EPOCH), owner (root) and order (by name), so that two
# builds give the same bytes:
#   linux-*  a .tar.gz, in a folder of the archive's name
#   others   a flat .zip, as DOS's and Windows's unzip tools expect
set(epoch $ENV{SOURCE_DATE_EPOCH})
set(built)
foreach(entry IN LISTS COUNT_ARCHIVES)
  string(REGEX REPLACE "=.*" "" component ${entry})
  string(REGEX REPLACE ".*=" "" name ${entry})
  set(stage ${CPACK_TEMPORARY_DIRECTORY}/${component})
  set(archive ${CPACK_TEMPORARY_DIRECTORY}/${name})
  if(name MATCHES "\\.tar\\.gz$")
    string(REGEX REPLACE "\\.tar\\.gz$" "" folder ${name})
    execute_process(
      COMMAND tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
              --mtime=@${epoch} --mode=u=rwX,go=rX --transform=s,^\\.,${folder}, --directory=${stage} .
      COMMAND gzip -9n
      OUTPUT_FILE ${archive} COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(GLOB files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
    list(SORT files)
    foreach(file IN LISTS files)
      execute_process(COMMAND touch --date=@${epoch} ${stage}/${file} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    # -X: no owner or extra times; -D: no folders. zip writes local times.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X -D ${archive} ${files}
                    WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  list(APPEND built ${archive})
endforeach()

set(sums)
foreach(name IN LISTS COUNT_RELEASE_FILES)
  if(EXISTS ${CPACK_TEMPORARY_DIRECTORY}/${name})
    file(SHA256 ${CPACK_TEMPORARY_DIRECTORY}/${name} sum)
  else()
    file(SHA256 ${CPACK_PACKAGE_DIRECTORY}/${name} sum)
  endif()
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${CPACK_TEMPORARY_DIRECTORY}/SHA256SUMS "${sums}")
set(CPACK_EXTERNAL_BUILT_PACKAGES ${built} ${CPACK_TEMPORARY_DIRECTORY}/SHA256SUMS)
