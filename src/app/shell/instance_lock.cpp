/*
 * Acquire takes an exclusive, non-blocking flock on the lock file and holds the descriptor until
 * Release or destruction; a lock held elsewhere reports AlreadyRunning.
 */
#include "app/shell/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

cInstanceLock::~cInstanceLock() { Release(); }

cInstanceLock::Result cInstanceLock::Acquire(const std::string& path) {
    // A repeated Acquire first drops the lock already held.
    Release();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::Failed;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        return err == EWOULDBLOCK ? Result::AlreadyRunning : Result::Failed;
    }
    fd_ = fd;
    return Result::Acquired;
}

void cInstanceLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}
