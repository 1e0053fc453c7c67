# The load-and-play targets (include from fuzz/CMakeLists.txt after fuzz_data
# is defined): fuzz_replay_play reads each input as a replay file and plays
# it back, fuzz_stage_play reads it as a stage file with a play script and
# plays it in free play, both for 600 frames in the stage simulation, as the
# runtime reads and plays a player's files. The stage and input layers are
# compiled here again with coverage and sanitizers, over fuzz_data.
file(GLOB_RECURSE _play_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/stage/*.cpp ${CMAKE_SOURCE_DIR}/src/input/*.cpp)
add_library(fuzz_play STATIC ${_play_srcs})
target_include_directories(fuzz_play PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(fuzz_play PUBLIC ${_fuzz_flags})
target_link_libraries(fuzz_play PUBLIC fuzz_data)

# What both targets share: the project, the split of a stage input, the play.
add_library(fuzz_headless_play STATIC
  ${CMAKE_CURRENT_LIST_DIR}/fuzz_project.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stage_play_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless_play.cpp)
target_include_directories(fuzz_headless_play PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(fuzz_headless_play PUBLIC fuzz_play)

function(quorvel_play_fuzzer name source)
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${source})
  target_compile_definitions(${name} PRIVATE QUORVEL_FUZZ_DEMO_DIR="${CMAKE_BINARY_DIR}/games/demo")
  target_link_libraries(${name} PRIVATE fuzz_headless_play fuzz_play -Wl,--whole-archive fuzz_data
    -Wl,--no-whole-archive quorvel_core nlohmann_json::nlohmann_json)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endfunction()

quorvel_play_fuzzer(fuzz_replay_play replay_play_fuzzer.cpp)
