# The release, built twice, from the git work tree and from its own Debian
# source package (the second time with dpkg settings of a packager's, which
# it must shut out), must come out the same; then its Debian packages are
# checked as Debian checks packages, and rebuilt as a packager rebuilds
# them.
set(release_check ${CMAKE_BINARY_DIR}/release-check)
set(released ${release_check}/first/build/release/dist)
# The release is whole or fails, so its checks need all that every file of
# it needs.
set(needs git ${count_release_debian_needs})
foreach(platform IN LISTS COUNT_PLATFORMS)
  list(APPEND needs ${count_platform_${platform}_release_needs})
endforeach()
count_missing(missing ${needs})
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
  count_skipped_test(release.tests "the release's checks build it from a git work tree, and this is none")
  return()
endif()
# The package's checks are looked for before the release's own needs, so
# that the summary names their packages too, in the same round.
count_available(release.lintian lintian)
count_available(release.hardening hardening-check dpkg-deb)
# The package built with its tests, as a packager builds it, and its build
# log checked as Debian's QA checks it (blhc); this needs the package's
# build dependencies, not the release's tools.
count_missing(build_log_missing blhc strace ${count_debian_package_needs})
if(build_log_missing)
  count_left_out(debian.build_log PACKAGES ${build_log_missing})
else()
  add_test(NAME debian.build_log
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/deb-build-log.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/deb-build-log)
  set_tests_properties(debian.build_log PROPERTIES TIMEOUT 300)
endif()

# A strip that fails stops the release's packing (count_install of
# pack.cmake, as install-stripped.cmake runs it), naming the program, where
# cmake --install --strip would go on with it unstripped.
add_test(NAME release.strip_fails
  COMMAND sh -c "\"$0\" -S \"$1\" -B \"$2\" -D CMAKE_STRIP=/bin/false > /dev/null &&
                 \"$0\" -D BUILD_DIR=\"$2\" -D WORK=\"$2/work\" -P \"$3\""
          ${CMAKE_COMMAND} ${CMAKE_CURRENT_LIST_DIR}/strip-fails ${CMAKE_BINARY_DIR}/strip-fails
          ${PROJECT_SOURCE_DIR}/cmake/scripts/install-stripped.cmake)
set_tests_properties(release.strip_fails PROPERTIES
  PASS_REGULAR_EXPRESSION "did[ \n]+not[ \n]+strip.*program.*unstripped" TIMEOUT 60)

# The package's build stops at a setting of the system's dpkg that it cannot
# shut out; this needs none of the release's tools.
add_test(NAME release.dpkg_system_settings
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/deb-system-settings.sh ${CMAKE_COMMAND}
          ${PROJECT_SOURCE_DIR}/cmake/scripts/build-deb.cmake ${release_check}-settings)
set_tests_properties(release.dpkg_system_settings PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: " TIMEOUT 60)
if(missing)
  count_left_out(release.tests PACKAGES ${missing})
  return()
endif()
add_test(NAME release.reproducible
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/reproducible.sh ${PROJECT_SOURCE_DIR} ${release_check})
set_tests_properties(release.reproducible PROPERTIES FIXTURES_SETUP release TIMEOUT 900)

if(release.lintian_available)
  add_test(NAME release.lintian
    COMMAND sh -c "\"$0\" --pedantic --fail-on error,warning \"$1\"/*.deb \"$2\"/*.dsc"
            ${count_tool_lintian} ${released} ${release_check}/source-package)
  set_tests_properties(release.lintian PROPERTIES FIXTURES_REQUIRED release)
endif()

# A packager's plain rebuild of the source package, with its tests, which
# need the package's build dependencies, gives the release's .deb.
count_missing(rebuild_missing strace ${count_debian_package_needs})
if(rebuild_missing)
  count_left_out(release.deb_rebuild PACKAGES ${rebuild_missing})
else()
  add_test(NAME release.deb_rebuild
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/deb-rebuild.sh ${release_check}/source-package ${released}
            ${release_check}/rebuild)
  set_tests_properties(release.deb_rebuild PROPERTIES FIXTURES_REQUIRED release TIMEOUT 300)
endif()

# The bill of materials names each release file with SHA256SUMS's sum,
# both ways; and it is SPDX 2.3 by the JSON schema that SPDX published with
# its version 2.3 (schemas/spdx-schema.json at the tag v2.3 of its
# repository), kept gzipped in sbom/, with its SHA-256 pinned here, which
# Ajv checks.
set(sbom count-${PROJECT_VERSION}.spdx.json)
set(sbom_check ${CMAKE_CURRENT_LIST_DIR}/sbom/check-sbom.mjs)
set(spdx_schema ${CMAKE_CURRENT_LIST_DIR}/sbom/spdx-schema.json.gz)
set(spdx_schema_sha256 239208b7ac287b3cf5d9a9af23f9d69863971102a5e1587a27a398b43490b89b)
count_missing(sbom_missing node)
if(sbom_missing)
  count_left_out(release.sbom PACKAGES ${sbom_missing})
  count_left_out(release.sbom_schema PACKAGES ${sbom_missing})
else()
  add_test(NAME release.sbom COMMAND ${count_tool_node} ${sbom_check} ${released} ${sbom})
  set_tests_properties(release.sbom PROPERTIES FIXTURES_REQUIRED release TIMEOUT 60)
  if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/sbom/node_modules/ajv/package.json)
    count_left_out(release.sbom_schema STEPS "${count_step_sbom}")
  else()
    add_test(NAME release.sbom_schema
      COMMAND ${count_tool_node} ${sbom_check} ${released} ${sbom} ${spdx_schema} ${spdx_schema_sha256})
    set_tests_properties(release.sbom_schema PROPERTIES FIXTURES_REQUIRED release TIMEOUT 60)
  endif()
endif()

# Only what can show on the program's CPU and what this hardening-check
# knows of; deb-hardening.sh says what it leaves out and why.
if(release.hardening_available)
  add_test(NAME release.hardening
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/deb-hardening.sh ${released} ${release_check}/unpacked)
  set_tests_properties(release.hardening PROPERTIES FIXTURES_REQUIRED release)
endif()
