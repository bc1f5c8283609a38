set(LUMORA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <string> <typeindex> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <fmt/format.h> <glm/glm.hpp>)

# Gives `target` an include directory that holds nothing but a link to `folder`, so that the compiler
# finds "core/..." only in targets that depend on core.
function(lumora_expose target scope folder)
  string(REGEX REPLACE "^src/" "" name ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET name PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# One library from all sources below `folder`, except main functions (*_main.cpp).
function(lumora_folder target folder)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  if(NOT sources)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARG_USES})
    lumora_expose(${target} INTERFACE ${folder})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${target} PRIVATE ${LUMORA_COMMON_HEADERS})
  lumora_expose(${target} PUBLIC ${folder})
endfunction()
