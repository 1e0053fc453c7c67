// A fresh game folder as the current directory, a fresh runtime, and the
// message boxes answered and recorded.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/error_box.h"
#include "core/paths.h"
#include "data/game_path.h"

// Each test gets its own empty folder under the gtest temp dir, named by process id and test name
// so that concurrent runs do not collide. SetUp deletes any leftover of that name before changing
// into it.
class cGameFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char buf[4096];
        // If getcwd fails, TearDown goes back to "/" instead of an unknown folder.
        previousDir_ = getcwd(buf, sizeof buf) ? buf : "/";
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("quorvel_game_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        ASSERT_EQ(::chdir(folder_.c_str()), 0);
        // Resets the user data folder and the path cache, so names resolve only against this new
        // folder.
        SetUserDataDir("");
        ForgetGamePathCache();
        // Records every box in the order it is shown. Yes/no boxes return answerYes, which a test
        // sets before the call; every other kind returns true.
        SetMessageBoxHandler([this](const std::string& text, const std::string& caption, eBoxKind kind) {
            boxes.push_back(text);
            captions.push_back(caption);
            return kind == eBoxKind::YesNo ? answerYes : true;
        });
    }
    void TearDown() override {
        // The handler is removed first, because it captures this and the fixture is about to go.
        SetMessageBoxHandler(nullptr);
        ASSERT_EQ(::chdir(previousDir_.c_str()), 0);
        std::filesystem::remove_all(folder_);
        ForgetGamePathCache();
    }

    void MakeDir(const std::string& path) { std::filesystem::create_directories(path); }
    void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    bool IsDir(const std::string& path) { return std::filesystem::is_directory(path); }

    std::vector<std::string> boxes, captions;
    bool answerYes = true;

private:
    std::string previousDir_;
    std::filesystem::path folder_;
};
