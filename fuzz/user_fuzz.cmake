# The player's files' own fuzz target (include from fuzz/CMakeLists.txt after
# fuzz_data is defined): fuzz_user_files tries each input as every kind of
# the player's files, with stand-ins for the embedded stage records, and runs
# the game's operations on what loads.
add_executable(fuzz_user_files ${CMAKE_CURRENT_LIST_DIR}/user_files_fuzzer.cpp)
target_link_libraries(fuzz_user_files PRIVATE -Wl,--whole-archive fuzz_data -Wl,--no-whole-archive quorvel_core
  nlohmann_json::nlohmann_json)
target_link_options(fuzz_user_files PRIVATE -fsanitize=fuzzer,address,undefined)
set_target_properties(fuzz_user_files PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)

add_executable(fuzz_user_seeds ${CMAKE_CURRENT_LIST_DIR}/user_make_seeds.cpp)
target_link_libraries(fuzz_user_seeds PRIVATE -Wl,--whole-archive fuzz_data -Wl,--no-whole-archive quorvel_core)
target_link_options(fuzz_user_seeds PRIVATE -fsanitize=address,undefined)
set_target_properties(fuzz_user_seeds PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
