# quorvel_add_sanitizer_options(DIR): every executable defined in DIR and
# below links cmake/sanitizer_options.cpp, the sanitizers' default options,
# so that a program of a sanitizer tree fails on a finding however it is run.
function(quorvel_add_sanitizer_options dir)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${_targets})
    get_target_property(_type ${t} TYPE)
    if(_type STREQUAL "EXECUTABLE")
      target_sources(${t} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(d ${_subdirs})
    quorvel_add_sanitizer_options(${d})
  endforeach()
endfunction()
