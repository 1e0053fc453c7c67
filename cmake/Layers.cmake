# Each layer is one static library made of every source file in its folder.
# Globbing keeps the build files out of the way of people adding files.
function(quorvel_layer name dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/*.c)
  if(ARGN)
    cmake_parse_arguments(L "" "" "EXCLUDE" ${ARGN})
    foreach(ex ${L_EXCLUDE})
      list(FILTER _srcs EXCLUDE REGEX "${ex}")
    endforeach()
  endif()
  if(NOT _srcs)
    # A layer that has no code yet still links, so the layering stays declared.
    set(_srcs ${CMAKE_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${_srcs} "// empty layer\n")
  endif()
  add_library(${name} STATIC ${_srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()
