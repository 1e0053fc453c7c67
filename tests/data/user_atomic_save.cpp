// The player's files are replaced through a temporary file and a rename: a
// failure at any step must leave the old file exactly as it was.
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/user/atomic_save.h"

namespace {

// Each test gets its own empty folder from mkdtemp, with path_ as the target file inside it.
// TearDown unlinks every entry Files finds before rmdir, which fails on a folder that still holds
// entries such as an abandoned temporary.
class AtomicSave : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // array.
        char templ[] = "/tmp/quorvel_atomic_XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        dir_ = templ;
        path_ = dir_ + "/Story01.dat";
    }
    void TearDown() override {
        for (const auto& name : Files()) ::unlink((dir_ + "/" + name).c_str());
        ::rmdir(dir_.c_str());
    }
    // Names come in readdir order with . and .. left out; the tests compare against a single name
    // or a count, so the order does not matter.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (DIR* d = ::opendir(dir_.c_str())) {
            while (dirent* e = ::readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..") names.push_back(n);
            }
            ::closedir(d);
        }
        return names;
    }
    // The file is read in binary mode into a string, so embedded NUL bytes survive the comparison;
    // a missing file reads as empty.
    std::string Read() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir_, path_;
};

// Fails one chosen step; everything else goes to the real system.
class cFaultyFs : public cSaveFileSystem {
public:
    // Each fault makes one step of the save fail with an errno a real system could report, and the
    // other steps go to the base class.
    enum class eFault { ShortWriteThenNoSpace, WriteZero, SyncFails, RenameFails };
    explicit cFaultyFs(eFault f) : fault_(f) {}
    long Write(int fd, const void* data, size_t size) override {
        switch (fault_) {
        case eFault::ShortWriteThenNoSpace:
            // writes_ counts calls. The first call passes only half the bytes to the real system
            // (3000 of the 6000 in the test below), and every later call fails with ENOSPC, so the
            // saver sees a short write followed by a full disk.
            if (writes_++ == 0) return cSaveFileSystem::Write(fd, data, size / 2);
            errno = ENOSPC;
            return -1;
        // A write that reports zero bytes makes no progress, and the test expects the save to fail
        // on it.
        case eFault::WriteZero: return 0;
        default: return cSaveFileSystem::Write(fd, data, size);
        }
    }
    int Sync(int fd) override {
        if (fault_ == eFault::SyncFails) {
            errno = EIO;
            return -1;
        }
        return cSaveFileSystem::Sync(fd);
    }
    int Rename(const char* from, const char* to) override {
        if (fault_ == eFault::RenameFails) {
            errno = EXDEV;
            return -1;
        }
        return cSaveFileSystem::Rename(from, to);
    }

private:
    eFault fault_;
    int writes_ = 0;
};

TEST_F(AtomicSave, ReplacesTheFileAndLeavesNothingElse) {
    ASSERT_TRUE(SaveFileAtomically(path_, "old content"));
    ASSERT_TRUE(SaveFileAtomically(path_, std::string("new\0bytes", 9)));
    EXPECT_EQ(Read(), std::string("new\0bytes", 9));
    EXPECT_EQ(Files(), std::vector<std::string>{"Story01.dat"});
}

// The old file is rewritten before each fault, so every round starts from the same 3000 bytes. The
// new content is twice as long, so any partial write into the real file would change what Read
// returns. The single name left in the folder shows that the temporary was removed.
TEST_F(AtomicSave, AnyFailedStepKeepsTheOldFileAndRemovesTheTemporary) {
    const std::string old(3000, 'o');
    const std::string fresh(6000, 'n');
    for (auto fault : {cFaultyFs::eFault::ShortWriteThenNoSpace, cFaultyFs::eFault::WriteZero,
                       cFaultyFs::eFault::SyncFails, cFaultyFs::eFault::RenameFails}) {
        SCOPED_TRACE(static_cast<int>(fault));
        ASSERT_TRUE(SaveFileAtomically(path_, old));
        cFaultyFs fs(fault);
        std::string error;
        EXPECT_FALSE(SaveFileAtomically(path_, fresh, &error, fs));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Read(), old);
        EXPECT_EQ(Files(), std::vector<std::string>{"Story01.dat"});
    }
}

// A crash after the temporary file is complete but before the rename: the old
// file is still the one a later load sees.
class cCrashBeforeRename : public cSaveFileSystem {
public:
    // _exit ends the process at once, without destructors or cleanup handlers, the way a crash
    // would stop it just before the rename.
    int Rename(const char*, const char*) override { ::_exit(3); }
};

TEST_F(AtomicSave, CrashBetweenTemporaryAndRenameKeepsTheOldFile) {
    ASSERT_TRUE(SaveFileAtomically(path_, "the player's progress"));
    // The crash happens in a forked child, so only that process ends. The parent checks for exit
    // status 3 to know the child stopped at the rename rather than reaching the normal exit 0.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        cCrashBeforeRename fs;
        SaveFileAtomically(path_, "half-finished new progress", nullptr, fs);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(Read(), "the player's progress");
    // The abandoned temporary file is left beside it under another name.
    EXPECT_EQ(Files().size(), 2u);
    // and the next save still works over it.
    EXPECT_TRUE(SaveFileAtomically(path_, "later"));
    EXPECT_EQ(Read(), "later");
}

// The temporary file is the first thing created, so its failure is what the error reports, and
// nothing is left in the folder.
TEST_F(AtomicSave, MissingFolderFailsWithoutCreatingAnything) {
    std::string error;
    EXPECT_FALSE(SaveFileAtomically(dir_ + "/no_such_folder/Option.dat", "x", &error));
    EXPECT_NE(error.find("temporary"), std::string::npos);
    EXPECT_TRUE(Files().empty());
}

}  // namespace
