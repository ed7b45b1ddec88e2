# Windows with Debian's mingw-w64 for COUNT_TRIPLE (x86_64-w64-mingw32, say),
# run on this machine under the wine loader COUNT_WINE; each preset for a
# Windows CPU sets the two.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES COUNT_TRIPLE COUNT_WINE)
string(REGEX REPLACE "-.*" "" cpu "${COUNT_TRIPLE}")

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${cpu})
set(CMAKE_CXX_COMPILER ${COUNT_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${COUNT_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Static, so that count.exe needs none of mingw's DLLs beside it; with no
# time stamp in the header, so that two builds give the same bytes.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

if(EXISTS "${COUNT_WINE}")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${COUNT_WINE})
endif()
