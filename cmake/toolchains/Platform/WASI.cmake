# WASI, which CMake 3.25 does not know: there are no shared libraries. Newer
# CMake reads its own WASI platform file instead of this one.
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
