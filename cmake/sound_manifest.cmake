# Joins the clips' lines, "NAME SECONDS", into one manifest: cmake -DOUT=... -DLINES=a;b -P ...
cmake_minimum_required(VERSION 3.25)

set(manifest "")
list(SORT LINES)
foreach(line_file IN LISTS LINES)
  file(READ ${line_file} line)
  if(NOT line MATCHES "^[A-Za-z0-9]+ [0-9]+\\.[0-9][0-9][0-9]\n$")
    message(FATAL_ERROR "${line_file}: malformed line `${line}`")
  endif()
  string(APPEND manifest "${line}")
endforeach()
file(WRITE ${OUT}.new "${manifest}")
file(RENAME ${OUT}.new ${OUT})
