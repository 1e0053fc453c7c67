#include "data/user/atomic_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

long cSaveFileSystem::Write(int fd, const void* data, size_t size) { return static_cast<long>(::write(fd, data, size)); }

int cSaveFileSystem::Sync(int fd) { return ::fsync(fd); }

int cSaveFileSystem::Rename(const char* from, const char* to) { return ::rename(from, to); }

cSaveFileSystem& cSaveFileSystem::Posix() {
    static cSaveFileSystem posix;
    return posix;
}

namespace {

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A new file takes the permissions an ordinary fopen would give it; a file
// being replaced keeps its own.
mode_t ModeForNewContent(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno ? errno : EIO);
    return false;
}

}  // namespace

bool SaveFileAtomically(const std::string& diskPath, std::string_view bytes, std::string* error,
                        cSaveFileSystem& fs) {
    if (diskPath.empty()) {
        errno = ENOENT;
        return Fail(error, "no file name");
    }
    std::string tempName = diskPath + ".tmpXXXXXX";
    std::vector<char> templ(tempName.begin(), tempName.end());
    templ.push_back('\0');
    int fd = ::mkstemp(templ.data());
    if (fd < 0) return Fail(error, "cannot create a temporary file beside " + diskPath);
    tempName.assign(templ.data());

    auto abandon = [&](const std::string& what) {
        int saved = errno;
        ::close(fd);
        ::unlink(tempName.c_str());
        errno = saved;
        return Fail(error, what);
    };

    ::fchmod(fd, ModeForNewContent(diskPath));

    size_t done = 0;
    while (done < bytes.size()) {
        long n = fs.Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that makes no progress is a full disk as far as we care.
            if (n == 0) errno = ENOSPC;
            return abandon("cannot write " + tempName);
        }
        done += static_cast<size_t>(n);
    }
    if (fs.Sync(fd) != 0) return abandon("cannot flush " + tempName);
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(tempName.c_str());
        errno = saved;
        return Fail(error, "cannot close " + tempName);
    }
    if (fs.Rename(tempName.c_str(), diskPath.c_str()) != 0) {
        int saved = errno;
        ::unlink(tempName.c_str());
        errno = saved;
        return Fail(error, "cannot rename " + tempName + " to " + diskPath);
    }
    // The rename itself lives in the folder; flush it too so that a power
    // cut right after a save does not bring the old file back.
    int dir = ::open(FolderOf(diskPath).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fs.Sync(dir);
        ::close(dir);
    }
    return true;
}
