# Writes SHA256SUMS over the release's files, in sha256sum's form:
#   cmake -D "FILES=path;..." -D OUT=SHA256SUMS -P sha256sums.cmake
set(sums)
foreach(path IN LISTS FILES)
  file(SHA256 ${path} sum)
  get_filename_component(name ${path} NAME)
  string(APPEND sums "${sum}  ${name}\n")
endforeach()
file(WRITE ${OUT} "${sums}")
