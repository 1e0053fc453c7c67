/*
 * Checks that one lock file admits a single holder until Release, and that a path in a folder that
 * does not exist yields Failed rather than AlreadyRunning.
 */
#include <gtest/gtest.h>

#include "app/shell/instance_lock.h"
#include "support/temp_dir.h"

namespace {

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    TempDir dir;
    std::string path = dir / ".quorvel.lock";
    cInstanceLock first, second;
    EXPECT_EQ(first.Acquire(path), cInstanceLock::Result::Acquired);
    EXPECT_EQ(second.Acquire(path), cInstanceLock::Result::AlreadyRunning);
    first.Release();
    EXPECT_EQ(second.Acquire(path), cInstanceLock::Result::Acquired);
}

TEST(InstanceLock, UncreatableLockFileIsAFailureNotARefusal) {
    cInstanceLock lock;
    EXPECT_EQ(lock.Acquire("/nonexistent-folder/.quorvel.lock"), cInstanceLock::Result::Failed);
}

}  // namespace
