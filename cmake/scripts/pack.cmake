# What the pack-*.cmake scripts share, included by each, and the ways of
# packing that the kinds' count_<kind>_pack(OUT) choose from. These read
# pack-platform.cmake's BUILD_DIR, SOURCE_DIR, TEXTS and EPOCH, and its
# work folder, work.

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
# that ignores; sets program to the program's path.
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

# count_pack_tar_gz(OUT): the program, stripped, with its manual page,
# README.md and LICENSE, in a folder of the archive's name (OUT without
# .tar.gz).
function(count_pack_tar_gz out)
  get_filename_component(name ${out} NAME)
  string(REGEX REPLACE "\\.tar\\.gz$" "" folder ${name})
  count_install(STRIP)
  file(RENAME ${work}/installed ${work}/${folder})
  file(COPY ${SOURCE_DIR}/README.md ${SOURCE_DIR}/LICENSE DESTINATION ${work}/${folder})
  count_tar_gz(${work} ${folder} ${EPOCH} ${out})
endfunction()

# count_pack_flat_zip(OUT [STRIP] README LICENSE): the program, stripped
# where asked, with README.md and LICENSE in CR LF under the names README
# and LICENSE, flat, as Windows's and DOS's unzip tools expect.
function(count_pack_flat_zip out)
  cmake_parse_arguments(PARSE_ARGV 1 arg "STRIP" "" "")
  list(GET arg_UNPARSED_ARGUMENTS 0 readme)
  list(GET arg_UNPARSED_ARGUMENTS 1 license)
  set(strip)
  if(arg_STRIP)
    set(strip STRIP)
  endif()
  count_install(${strip})
  get_filename_component(program_name ${program} NAME)
  set(flat ${work}/flat)
  file(MAKE_DIRECTORY ${flat})
  file(COPY_FILE ${program} ${flat}/${program_name})
  file(COPY_FILE ${TEXTS}/README.md ${flat}/${readme})
  file(COPY_FILE ${TEXTS}/LICENSE ${flat}/${license})
  set(members ${program_name} ${license} ${readme})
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
