// One running copy per user data folder, held by an flock'd lock file. The
// lock goes with the process, even when it dies.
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
