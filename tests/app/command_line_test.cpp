/*
 * Tests command-line parsing: options with their values, relative paths joined to the start
 * directory handed to the parser, and refusal of bad input with a message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/command_line.h"

namespace {

bool Parse(std::vector<const char*> args, cCommandLine& cl, std::string& error) {
    // The program name goes first, as in argv; the parser joins relative paths to "/start".
    args.insert(args.begin(), "quorvel");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), "/start", cl, error);
}

TEST(CommandLine, OptionsAndTheStageFile) {
    cCommandLine cl;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--frames", "120", "--input", "keys.txt", "--shot", "30:a.png", "--shot",
                       "60:/abs/b.png", "--digest", "--game", "g", "--scale", "3", "stage01.stg4_576"},
                      cl, error))
        << error;
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.frames, 120);
    // Relative input, shot and game paths gain the start directory; an absolute shot path and the
    // stage file stay as written.
    EXPECT_EQ(cl.inputScript, "/start/keys.txt");
    ASSERT_EQ(cl.shots.size(), 2u);
    EXPECT_EQ(cl.shots[0].frame, 30);
    EXPECT_EQ(cl.shots[0].path, "/start/a.png");
    EXPECT_EQ(cl.shots[1].path, "/abs/b.png");
    EXPECT_TRUE(cl.digest);
    EXPECT_EQ(cl.gameDir, "/start/g");
    EXPECT_EQ(cl.scale, 3);
    EXPECT_EQ(cl.stageFile, "stage01.stg4_576");
}

TEST(CommandLine, BadInputIsRefusedWithAMessage) {
    // Each is refused: an unknown option, a missing, zero or non-numeric frame count, a shot
    // without a number or a path, a scale out of range, a bad value, two stage files.
    const std::vector<std::vector<const char*>> bad = {
        {"--bogus"},        {"--frames"},          {"--frames", "0"},  {"--frames", "12x"},
        {"--shot", "abc"},  {"--shot", "5:"},      {"--scale", "99"},  {"--answer", "maybe"},
        {"a.stg", "b.stg"},
    };
    for (const auto& args : bad) {
        cCommandLine cl;
        std::string error;
        EXPECT_FALSE(Parse(args, cl, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

TEST(CommandLine, WindowModeAndScalingStayUnsetUnlessGiven) {
    cCommandLine cl;
    std::string error;
    ASSERT_TRUE(Parse({}, cl, error));
    // -1 means not given; only --fullscreen and --fit set these to 0 and 1.
    EXPECT_EQ(cl.windowed, -1);
    EXPECT_EQ(cl.fit, -1);
    ASSERT_TRUE(Parse({"--fullscreen", "--fit"}, cl, error));
    EXPECT_EQ(cl.windowed, 0);
    EXPECT_EQ(cl.fit, 1);
}

}  // namespace
