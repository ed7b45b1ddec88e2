# Writes the release's bill of materials, an SPDX 2.3 document in JSON:
# one package per release file, with its SHA-256 and its licence (the
# project's own, and that of any code of others it carries), and a package
# for each Debian package that built a file or whose code a file carries
# or loads, with its version, as this machine has it installed:
#   cmake -D FACTS=sbom-facts.cmake -D DIST=dir -D OUT=count-x.y.z.spdx.json -D EPOCH=seconds -P sbom.cmake
# FACTS, which release.cmake writes, says for each file of the release what
# is known of it before it is built:
#   sbom_files                  the release files' names, in DIST
#   sbom_version, sbom_authors, sbom_copyright, sbom_namespace
#                               the version; the authors, as SPDX names an
#                               organization; their copyright notice; where
#                               the documents' names start
#   sbom_<file>_licence         the licence of the project's part of it
#   sbom_<file>_build           the build tree whose compilers and linker
#                               made it, if any (their programs are read
#                               from its CMakeFiles/)
#   sbom_<file>_tools           the other programs that made it, by name
#   sbom_<file>_carries         files that its compiler links into it, and
#                               for each, sbom_<file>_carries_<it>, the
#                               licence of what it takes from their package
#   sbom_<file>_loads           shared libraries that it loads, likewise
#   sbom_<file>_from            the release file it is built from
#   sbom_<file>_describes       the release file that it is a record of
# Nothing in it depends on when or where it is made but SOURCE_DATE_EPOCH
# (EPOCH) and the versions of the packages installed, so the same commit on
# the same machine gives the same bytes; its documentNamespace carries a
# UUID made from its content.
include(${FACTS})

# json_string(VARIABLE TEXT): TEXT as a JSON string.
function(json_string variable text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  # Not JSON's concern, but CMake's, whose lists hold these strings.
  string(REPLACE ";" "\\u003b" text "${text}")
  set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

# spdx_id(VARIABLE PREFIX NAME): an SPDX identifier, which allows letters,
# digits, '.' and '-' only.
function(spdx_id variable prefix name)
  string(REPLACE "+" "plus" name "${name}")
  string(REGEX REPLACE "[^A-Za-z0-9.-]" "-" name "${name}")
  set(${variable} "SPDXRef-${prefix}-${name}" PARENT_SCOPE)
endfunction()

# debian_package(PATH): the installed Debian package that owns PATH, a
# program or file, with symbolic links followed; sets package to its
# SPDX identifier and defines debian_<it>_name, _version and _arch. On a
# merged /usr, dpkg may know /usr/lib/x's file as /lib/x.
function(debian_package path)
  file(REAL_PATH "${path}" real)
  set(owner)
  foreach(candidate IN ITEMS "${real}" "${path}")
    string(REGEX REPLACE "^/usr(/(bin|sbin|lib[^/]*)/)" "\\1" unmerged "${candidate}")
    foreach(known IN ITEMS "${candidate}" "${unmerged}")
      execute_process(COMMAND dpkg-query --search "${known}" OUTPUT_VARIABLE found ERROR_QUIET RESULT_VARIABLE failed)
      string(REGEX MATCH "(^|\n)([^ \n:]+(:[^ \n:]+)?): [^\n]*" line "${found}")
      if(NOT failed AND line)
        set(owner ${CMAKE_MATCH_2})
        break()
      endif()
    endforeach()
    if(owner)
      break()
    endif()
  endforeach()
  if(NOT owner)
    message(FATAL_ERROR "No installed Debian package owns ${path} (${real}), which made or is in a release file")
  endif()
  execute_process(COMMAND dpkg-query --show "--showformat=\${Package}\n\${Version}\n\${Architecture}" ${owner}
                  OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" fields "${fields}")
  list(GET fields 0 name)
  list(GET fields 1 version)
  list(GET fields 2 arch)
  spdx_id(id Debian "${name}-${arch}")
  set(debian_${id}_name ${name} PARENT_SCOPE)
  set(debian_${id}_version ${version} PARENT_SCOPE)
  set(debian_${id}_arch ${arch} PARENT_SCOPE)
  set(package ${id} PARENT_SCOPE)
endfunction()

# build_programs(BUILD): the compilers of the build tree BUILD, as its
# CMakeFiles/ record them, its linker, and for gcc the compiler proper and
# the assembler that the driver runs; sets build_tools to them, and compiler
# to the C++ compiler.
function(build_programs build)
  set(found)
  set(cxx)
  foreach(language IN ITEMS CXX C ASM)
    file(GLOB record ${build}/CMakeFiles/*/CMake${language}Compiler.cmake)
    if(NOT record)
      continue()
    endif()
    include(${record})
    set(driver ${CMAKE_${language}_COMPILER})
    list(APPEND found ${driver})
    if(language STREQUAL "CXX")
      set(cxx ${driver})
      list(APPEND found ${CMAKE_LINKER})
    endif()
    if(CMAKE_${language}_COMPILER_ID STREQUAL "GNU")
      set(proper cc1)
      if(language STREQUAL "CXX")
        set(proper cc1plus)
      endif()
      foreach(part IN ITEMS ${proper} as)
        execute_process(COMMAND ${driver} -print-prog-name=${part} OUTPUT_VARIABLE part_path
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        if(IS_ABSOLUTE "${part_path}")
          list(APPEND found ${part_path})
        endif()
      endforeach()
    endif()
  endforeach()
  if(NOT cxx)
    message(FATAL_ERROR "The build ${build} records no C++ compiler")
  endif()
  set(build_tools ${found} PARENT_SCOPE)
  set(compiler ${cxx} PARENT_SCOPE)
endfunction()

set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
string(TIMESTAMP created "%Y-%m-%dT%H:%M:%SZ" UTC)
set(debian_packages)
set(licence_refs)  # each LicenseRef-<name>, and the package whose copyright file has its text
set(relationships)

# relate(A TYPE B): one relationship, A and B identifiers.
macro(relate a type b)
  list(APPEND relationships "${a}|${type}|${b}")
endmacro()

set(release_packages)
foreach(name IN LISTS sbom_files)
  spdx_id(id Release ${name})
  set(release_${name}_id ${id})
endforeach()
# The cmake that runs the release, which need not be the one on PATH.
set(tool_cmake ${CMAKE_COMMAND})
foreach(name IN LISTS sbom_files)
  set(id ${release_${name}_id})
  set(programs)
  foreach(tool IN LISTS sbom_${name}_tools)
    find_program(tool_${tool} ${tool} REQUIRED)
    list(APPEND programs ${tool_${tool}})
  endforeach()
  set(compiler)
  if(sbom_${name}_build)
    build_programs(${sbom_${name}_build})
    list(APPEND programs ${build_tools})
  endif()
  set(built_by)
  foreach(program IN LISTS programs)
    debian_package(${program})
    list(APPEND built_by ${package})
  endforeach()
  list(REMOVE_DUPLICATES built_by)
  foreach(package IN LISTS built_by)
    relate(${package} BUILD_TOOL_OF ${id})
  endforeach()
  list(APPEND debian_packages ${built_by})

  # The file's licence: the project's, and that of the code of others in it.
  set(licence "${sbom_${name}_licence}")
  foreach(kind IN ITEMS carries loads)
    foreach(part IN LISTS sbom_${name}_${kind})
      execute_process(COMMAND ${compiler} -print-file-name=${part} OUTPUT_VARIABLE path
                      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "The compiler ${compiler} of ${name} finds no ${part}")
      endif()
      debian_package(${path})
      set(part_licence "${sbom_${name}_${kind}_${part}}")
      set(debian_${package}_licence "${part_licence}")
      list(APPEND debian_packages ${package})
      string(REGEX MATCHALL "LicenseRef-[A-Za-z0-9.-]+" refs "${part_licence}")
      foreach(ref IN LISTS refs)
        set(licence_${ref}_package ${package})
        list(APPEND licence_refs ${ref})
      endforeach()
      if(kind STREQUAL "carries")
        relate(${id} STATIC_LINK ${package})
        string(APPEND licence " AND ${part_licence}")
      else()
        relate(${id} DYNAMIC_LINK ${package})
      endif()
    endforeach()
  endforeach()
  # A partial release may lack the file that this one comes from.
  foreach(link IN ITEMS from:GENERATED_FROM describes:METAFILE_OF)
    string(REPLACE ":" ";" link ${link})
    list(GET link 0 key)
    list(GET link 1 type)
    set(other "${sbom_${name}_${key}}")
    if(other AND DEFINED release_${other}_id)
      relate(${id} ${type} ${release_${other}_id})
    endif()
  endforeach()
  relate(SPDXRef-DOCUMENT DESCRIBES ${id})

  file(SHA256 ${DIST}/${name} sum)
  set(copyright "${sbom_copyright}")
  if(licence STREQUAL "NOASSERTION")
    set(copyright NOASSERTION)
  endif()
  json_string(name_json "${name}")
  json_string(licence_json "${licence}")
  json_string(declared_json "${sbom_${name}_licence}")
  json_string(copyright_json "${copyright}")
  json_string(supplier_json "Organization: ${sbom_authors}")
  list(APPEND release_packages "{
    \"SPDXID\": \"${id}\", \"name\": ${name_json}, \"versionInfo\": \"${sbom_version}\",
    \"packageFileName\": ${name_json}, \"supplier\": ${supplier_json}, \"downloadLocation\": \"NOASSERTION\",
    \"filesAnalyzed\": false, \"primaryPackagePurpose\": \"${sbom_${name}_purpose}\",
    \"checksums\": [{\"algorithm\": \"SHA256\", \"checksumValue\": \"${sum}\"}],
    \"licenseConcluded\": ${licence_json}, \"licenseDeclared\": ${declared_json}, \"copyrightText\": ${copyright_json}}")
endforeach()

set(packages_json ${release_packages})
list(REMOVE_DUPLICATES debian_packages)
list(SORT debian_packages)
foreach(package IN LISTS debian_packages)
  set(licence NOASSERTION)
  if(DEFINED debian_${package}_licence)
    set(licence "${debian_${package}_licence}")
  endif()
  json_string(licence_json "${licence}")
  # A version in a package URL has '+' and an epoch's ':' escaped.
  string(REPLACE "+" "%2B" purl_version "${debian_${package}_version}")
  string(REPLACE ":" "%3A" purl_version "${purl_version}")
  list(APPEND packages_json "{
    \"SPDXID\": \"${package}\", \"name\": \"${debian_${package}_name}\",
    \"versionInfo\": \"${debian_${package}_version}\", \"supplier\": \"Organization: Debian\",
    \"downloadLocation\": \"NOASSERTION\", \"filesAnalyzed\": false,
    \"licenseConcluded\": ${licence_json}, \"licenseDeclared\": \"NOASSERTION\", \"copyrightText\": \"NOASSERTION\",
    \"externalRefs\": [{\"referenceCategory\": \"PACKAGE-MANAGER\", \"referenceType\": \"purl\",
      \"referenceLocator\": \"pkg:deb/debian/${debian_${package}_name}@${purl_version}?arch=${debian_${package}_arch}\"}]}")
endforeach()

# The text of each LicenseRef-<name>: the paragraph "License: <name>" of
# its package's copyright file, in Debian's machine-readable form.
set(extracted_json)
list(REMOVE_DUPLICATES licence_refs)
list(SORT licence_refs)
foreach(ref IN LISTS licence_refs)
  set(package ${licence_${ref}_package})
  set(copyright_file /usr/share/doc/${debian_${package}_name}/copyright)
  string(REGEX REPLACE "^LicenseRef-" "" licence_name ${ref})
  file(STRINGS ${copyright_file} lines)
  set(text)
  set(inside FALSE)
  foreach(line IN LISTS lines)
    if(line STREQUAL "License: ${licence_name}")
      set(inside TRUE)
    elseif(inside AND line MATCHES "^ (.*)$")
      set(line "${CMAKE_MATCH_1}")
      if(line STREQUAL ".")
        set(line "")
      endif()
      string(APPEND text "${line}\n")
    elseif(inside)
      break()
    endif()
  endforeach()
  if(NOT text)
    message(FATAL_ERROR "${copyright_file} has no text for the licence ${licence_name}")
  endif()
  json_string(text_json "${text}")
  list(APPEND extracted_json "{\"licenseId\": \"${ref}\", \"name\": \"${licence_name}\", \"extractedText\": ${text_json},
    \"comment\": \"As ${copyright_file} of Debian's ${debian_${package}_name} ${debian_${package}_version} states it.\"}")
endforeach()

set(relationships_json)
foreach(relationship IN LISTS relationships)
  string(REPLACE "|" ";" parts "${relationship}")
  list(GET parts 0 a)
  list(GET parts 1 type)
  list(GET parts 2 b)
  list(APPEND relationships_json
       "{\"spdxElementId\": \"${a}\", \"relationshipType\": \"${type}\", \"relatedSpdxElement\": \"${b}\"}")
endforeach()

list(JOIN packages_json ",\n  " packages_text)
list(JOIN relationships_json ",\n  " relationships_text)
list(JOIN extracted_json ",\n  " extracted_text)
json_string(authors_json "Organization: ${sbom_authors}")
set(body "\"spdxVersion\": \"SPDX-2.3\", \"dataLicense\": \"CC0-1.0\", \"SPDXID\": \"SPDXRef-DOCUMENT\",
  \"name\": \"count-${sbom_version}\",
  \"creationInfo\": {\"created\": \"${created}\", \"creators\": [${authors_json}, \"Tool: cmake-${CMAKE_VERSION}\"]},
  \"packages\": [\n  ${packages_text}],
  \"relationships\": [\n  ${relationships_text}],
  \"hasExtractedLicensingInfos\": [${extracted_text}]")
string(UUID uuid NAMESPACE 6ba7b811-9dad-11d1-80b4-00c04fd430c8 NAME "${body}" TYPE SHA1)
string(JSON document SET "{${body}}" documentNamespace "\"${sbom_namespace}count-${sbom_version}-${uuid}\"")
file(WRITE ${OUT} "${document}\n")
