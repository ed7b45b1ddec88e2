# Signs the release with its maintainer's OpenPGP key, where the environment
# names one in COUNT_SIGNING_KEY (its fingerprint), from gpg's keyring
# (GNUPGHOME, or ~/.gnupg): each of FILES gets a detached, armoured
# signature beside it, FILE.asc, as Debian's uscan checks an upstream
# tarball's, and DIST/signing-key.asc is the key's public part, to publish
# with the release. Without a key the release stays unsigned, and says so:
#   cmake -D GPG=/usr/bin/gpg -D DIST=dir -D "FILES=SHA256SUMS;count-x.y.z.tar.gz" -P sign-release.cmake
include(${CMAKE_CURRENT_LIST_DIR}/pack.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../modules/missing.cmake)
set(key "$ENV{COUNT_SIGNING_KEY}")
set(public_key ${DIST}/signing-key.asc)
# A signature of an earlier build's files would not fit these.
count_new_output(${public_key})
foreach(name IN LISTS FILES)
  count_new_output(${DIST}/${name}.asc)
endforeach()
if(key STREQUAL "")
  list(JOIN FILES " and " names)
  message(WARNING "The release in ${DIST} is not signed. To sign ${names}, set COUNT_SIGNING_KEY to the "
                  "fingerprint of the maintainer's OpenPGP key in gpg's keyring (GNUPGHOME, or ~/.gnupg).")
  return()
endif()
if(NOT GPG)
  count_install_hint(install ${count_package_gpg})
  message(FATAL_ERROR "COUNT_SIGNING_KEY asks for a signed release, which needs gpg: ${install}")
endif()
foreach(name IN LISTS FILES)
  count_run(${GPG} --batch --local-user ${key} --armor --detach-sign --output ${DIST}/${name}.asc ${DIST}/${name})
endforeach()
count_run(${GPG} --batch --armor --export-options export-minimal --output ${public_key} --export ${key})
