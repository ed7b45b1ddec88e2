# Windows on x86-64, with Debian's mingw-w64, run on this machine under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Static, so that count.exe needs none of mingw's DLLs beside it; with no
# time stamp in the header, so that two builds give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

# Debian keeps wine64 out of PATH.
find_program(COUNT_WINE64 wine64 PATHS /usr/lib/wine)
if(COUNT_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${COUNT_WINE64})
endif()
