# Builds one platform's preset and packs what it installs into its release
# file, whose name says how:
#   *.tar.gz  the program, stripped, with its manual page, README.md and
#             LICENSE, in a folder of the archive's name
#   *.zip     the program, stripped, with README.txt and LICENSE.txt in
#             CR LF, flat, as Windows's unzip tools expect
#   *.ZIP     the same for DOS, unstripped (a .COM is a flat image), with
#             8.3 names in capitals
#   *.wasm    the module itself (linked without its name section)
#   *.efi     the UEFI application itself (lld-link writes no symbols into it)
# Every member has the time EPOCH, root as owner, and a mode that does not
# follow the umask; members are in order of name.
#   cmake -D PRESET=name -D SOURCE_DIR=dir -D BUILD_DIR=dir -D TEXTS=dir -D EPOCH=seconds -D OUT=file
#         -P pack-platform.cmake
# TEXTS holds README.md and LICENSE in CR LF.
set(RELEASE ON)
include(${CMAKE_CURRENT_LIST_DIR}/build-platform.cmake)

include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)

get_filename_component(name ${OUT} NAME)
set(work ${BUILD_DIR}/release)
file(REMOVE_RECURSE ${work})
count_new_output(${OUT})
set(strip --strip)
if(name MATCHES "\\.ZIP$|\\.wasm$|\\.efi$")
  set(strip)
endif()
count_run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${work}/installed ${strip})
file(GLOB program ${work}/installed/bin/*)
get_filename_component(program_name ${program} NAME)

if(name MATCHES "\\.tar\\.gz$")
  string(REGEX REPLACE "\\.tar\\.gz$" "" folder ${name})
  file(RENAME ${work}/installed ${work}/${folder})
  file(COPY ${SOURCE_DIR}/README.md ${SOURCE_DIR}/LICENSE DESTINATION ${work}/${folder})
  count_tar_gz(${work} ${folder} ${EPOCH} ${OUT})
elseif(name MATCHES "\\.zip$|\\.ZIP$")
  set(readme README.txt)
  set(license LICENSE.txt)
  if(name MATCHES "\\.ZIP$")
    set(readme README.TXT)
    set(license LICENSE.TXT)
  endif()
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
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -q -X -D ${OUT} ${members}
                  WORKING_DIRECTORY ${flat} COMMAND_ERROR_IS_FATAL ANY)
elseif(name MATCHES "\\.wasm$|\\.efi$")
  file(COPY_FILE ${program} ${OUT})
else()
  message(FATAL_ERROR "${name}: no way to pack a release file of that name")
endif()
