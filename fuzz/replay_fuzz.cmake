# The replay's whole load-and-play path (include from fuzz/CMakeLists.txt
# after fuzz_data is defined): fuzz_replay_play reads each input as a replay
# file the way the runtime does and plays it back for 600 frames in the
# stage simulation. The stage and input layers are compiled here again with
# coverage and sanitizers, over fuzz_data.
file(GLOB_RECURSE _play_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/stage/*.cpp ${CMAKE_SOURCE_DIR}/src/input/*.cpp)
add_library(fuzz_play STATIC ${_play_srcs})
target_include_directories(fuzz_play PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(fuzz_play PUBLIC ${_fuzz_flags})
target_link_libraries(fuzz_play PUBLIC fuzz_data)

add_executable(fuzz_replay_play ${CMAKE_CURRENT_LIST_DIR}/replay_play_fuzzer.cpp)
target_compile_definitions(fuzz_replay_play PRIVATE QUORVEL_FUZZ_DEMO_DIR="${CMAKE_BINARY_DIR}/games/demo")
target_link_libraries(fuzz_replay_play PRIVATE fuzz_play -Wl,--whole-archive fuzz_data -Wl,--no-whole-archive
  quorvel_core nlohmann_json::nlohmann_json)
target_link_options(fuzz_replay_play PRIVATE -fsanitize=fuzzer,address,undefined)
set_target_properties(fuzz_replay_play PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
