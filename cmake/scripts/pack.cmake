# What the pack-*.cmake scripts share, included by each, and the ways of
# packing that the kinds' count_<kind>_pack(OUT) choose from. These read
# pack-platform.cmake's PRESET, BUILD_DIR, SOURCE_DIR and EPOCH, the
# platform's facts (count_platform_<PRESET>_...), and its work folder, work.

# count_run(COMMAND...): runs it, stopping the script if it fails.
function(count_run)
  execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# count_new_output(FILE): the release file FILE, gone, in a folder that is
# there.
function(count_new_output file)
  file(REMOVE ${file})
  get_filename_component(folder ${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
endfunction()

# count_tar_gz(DIR FOLDER EPOCH OUT): DIR/FOLDER packed into OUT, in order
# of name, with root as owner, EPOCH as every time and modes that do not
# follow the umask, and no time or name in the compression.
function(count_tar_gz dir folder epoch out)
  execute_process(
    COMMAND tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
            --mtime=@${epoch} --mode=u=rwX,go=rX --directory=${dir} ${folder}
    COMMAND gzip -9n
    OUTPUT_FILE ${out} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# count_install([STRIP]): the build installed into work/installed, its
# program stripped where asked, by the build's strip (CMAKE_STRIP), as
# cmake --install --strip would, but stopping where the strip fails, which
# that ignores; sets program to the paths of what it installs into bin/:
# the program, and beside it a page's files where the build has them.
function(count_install)
  count_run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${work}/installed)
  file(GLOB installed ${work}/installed/bin/*)
  if(ARGN STREQUAL "STRIP")
    load_cache(${BUILD_DIR} READ_WITH_PREFIX build_ CMAKE_STRIP)
    if(NOT build_CMAKE_STRIP)
      message(FATAL_ERROR "The build in ${BUILD_DIR} has no strip (CMAKE_STRIP) for ${installed}")
    endif()
    execute_process(COMMAND ${build_CMAKE_STRIP} ${installed} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${build_CMAKE_STRIP} did not strip ${installed} (${failed}): it would ship unstripped")
    endif()
  endif()
  set(program ${installed} PARENT_SCOPE)
endfunction()

# count_texts(TEMPLATE [CRLF]): the archive's texts in work/texts/: README,
# for the platform's users, from doc/archives/TEMPLATE with the version
# (@VERSION@), the platform's name (@PLATFORM@, its preset's displayName)
# and, for a Linux build of the runtime, the signal of a refused exit
# (@TRAP@) put in; and LICENSE. With CR LF line ends where asked.
function(count_texts template)
  set(style UNIX)
  if(ARGN STREQUAL "CRLF")
    set(style CRLF)
  endif()
  set(PLATFORM "${count_platform_${PRESET}_displayName}")
  set(TRAP "${count_platform_${PRESET}_trap}")
  configure_file(${SOURCE_DIR}/doc/archives/${template} ${work}/texts/README @ONLY NEWLINE_STYLE ${style})
  configure_file(${SOURCE_DIR}/LICENSE ${work}/texts/LICENSE @ONLY NEWLINE_STYLE ${style})
endfunction()

# count_pack_tar_gz(OUT TEMPLATE): the program, stripped, with its manual
# page, README (from TEMPLATE, as count_texts makes it) and LICENSE, in a
# folder of the archive's name (OUT without .tar.gz).
function(count_pack_tar_gz out template)
  get_filename_component(name ${out} NAME)
  string(REGEX REPLACE "\\.tar\\.gz$" "" folder ${name})
  count_install(STRIP)
  file(RENAME ${work}/installed ${work}/${folder})
  count_texts(${template})
  file(COPY ${work}/texts/README ${work}/texts/LICENSE DESTINATION ${work}/${folder})
  count_tar_gz(${work} ${folder} ${EPOCH} ${out})
endfunction()

# count_pack_flat_zip(OUT [STRIP] TEMPLATE README LICENSE): the program,
# stripped where asked, and what is installed beside it, with README (from
# TEMPLATE, as count_texts makes it) and LICENSE in CR LF under the names
# README and LICENSE, flat, as Windows's and DOS's unzip tools expect.
function(count_pack_flat_zip out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "STRIP" "" "")
  list(GET arg_UNPARSED_ARGUMENTS 0 template)
  list(GET arg_UNPARSED_ARGUMENTS 1 readme)
  list(GET arg_UNPARSED_ARGUMENTS 2 license)
  set(strip)
  if(arg_STRIP)
    set(strip STRIP)
  endif()
  count_install(${strip})
  count_texts(${template} CRLF)
  set(flat ${work}/flat)
  file(MAKE_DIRECTORY ${flat})
  set(members ${license} ${readme})
  foreach(installed IN LISTS program)
    get_filename_component(name ${installed} NAME)
    file(COPY_FILE ${installed} ${flat}/${name})
    list(APPEND members ${name})
  endforeach()
  file(COPY_FILE ${work}/texts/README ${flat}/${readme})
  file(COPY_FILE ${work}/texts/LICENSE ${flat}/${license})
  list(SORT members)
  list(TRANSFORM members PREPEND ${flat}/ OUTPUT_VARIABLE paths)
  count_run(chmod u=rwX,go=rX ${flat} ${paths})
  count_run(touch --date=@${EPOCH} ${paths})
  # -X: no owner or extra times; -D: no folders. zip writes local times.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X -D ${out} ${members}
                  WORKING_DIRECTORY ${flat} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# count_pack_program(OUT): the program itself, as the build made it.
function(count_pack_program out)
  count_install()
  file(COPY_FILE ${program} ${out})
endfunction()
