# UEFI, which CMake does not know: a program is a PE image, named .efi, and
# there are no shared libraries.
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
set(CMAKE_EXECUTABLE_SUFFIX .efi)
