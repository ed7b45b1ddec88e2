# The release, built twice, from the git work tree and from its own source
# archive, must come out the same; then its Debian package is checked as
# Debian checks packages.
set(release_check ${CMAKE_BINARY_DIR}/release-check)
set(released ${release_check}/first/build/release/dist)
# The release is whole or fails, so its checks need all that every file of
# it needs.
set(needs git ${count_debian_package_needs})
foreach(platform IN LISTS COUNT_PLATFORMS)
  list(APPEND needs ${count_platform_${platform}_release_needs})
endforeach()
count_missing(missing ${needs})
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
  count_skipped_test(release.tests "the release's checks build it from a git work tree, and this is none")
  return()
elseif(missing)
  count_left_out(release.tests PACKAGES ${missing})
  return()
endif()
add_test(NAME release.reproducible
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/reproducible.sh ${PROJECT_SOURCE_DIR} ${release_check})
set_tests_properties(release.reproducible PROPERTIES FIXTURES_SETUP release TIMEOUT 900)

count_available(release.lintian lintian dpkg-shlibdeps)
if(release.lintian_available)
  add_test(NAME release.lintian
    COMMAND sh -c "lintian --pedantic --fail-on error,warning \"$0\"/*.deb" ${released})
  set_tests_properties(release.lintian PROPERTIES FIXTURES_REQUIRED release)
endif()

# What hardening-check cannot find here cannot apply: no function of the
# program has a buffer for a stack protector to guard, and Debian 12's C
# start-up files (crt1.o, crti.o, crtn.o) carry no CET marking, so the
# linker leaves the control-flow property off whatever -fcf-protection does.
count_available(release.hardening hardening-check dpkg-deb dpkg-shlibdeps)
if(release.hardening_available)
  add_test(NAME release.hardening
    COMMAND sh -c "rm -rf \"$1\" && dpkg-deb -x \"$0\"/*.deb \"$1\" && hardening-check --nostackprotector --nocfprotection \"$1/usr/bin/count\""
            ${released} ${release_check}/unpacked)
  set_tests_properties(release.hardening PROPERTIES FIXTURES_REQUIRED release)
endif()
