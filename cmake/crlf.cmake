# Copies a text file with CR LF line ends, for Windows and DOS:
#   cmake -D IN=file -D OUT=file -P crlf.cmake
file(READ ${IN} text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
