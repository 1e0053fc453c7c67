// One running copy per user data folder: an flock'd lock file stands for the
// original's named mutex. The lock goes with the process, even when it dies.
#pragma once

#include <string>

class cInstanceLock {
public:
    cInstanceLock() = default;
    ~cInstanceLock();
    cInstanceLock(const cInstanceLock&) = delete;
    cInstanceLock& operator=(const cInstanceLock&) = delete;

    enum class Result { Acquired, AlreadyRunning, Failed };
    Result Acquire(const std::string& lockFilePath);
    void Release();

private:
    int fd_ = -1;
};
