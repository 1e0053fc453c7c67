# fuzz_stage_play: each input a stage file with a play script behind it,
# loaded as free play loads a stage and played for 600 frames (include after
# replay_fuzz.cmake, which defines what the play targets share).
quorvel_play_fuzzer(fuzz_stage_play stage_play_fuzzer.cpp)
