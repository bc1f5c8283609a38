# The programs find their content at ../share/lumora, in the build tree as in an installed one.
set(LUMORA_SHARE ${PROJECT_BINARY_DIR}/share/lumora)
file(MAKE_DIRECTORY ${LUMORA_SHARE})

foreach(folder pictures machines)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/${folder} ${LUMORA_SHARE}/${folder} SYMBOLIC)
  install(DIRECTORY content/${folder} DESTINATION share/lumora)
endforeach()

add_custom_target(content ALL)
