// Writing a player's file without ever losing the one already there: the new
// content goes to a temporary file in the same folder, is flushed to disk,
// and only then renamed over the old name. A crash, a full disk or a failed
// write at any point leaves the previous file as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The few system calls the save goes through, so that tests can make any of
// them fail. The default one is plain POSIX.
class cSaveFileSystem {
public:
    virtual ~cSaveFileSystem() = default;
    // Like write(2): bytes written (possibly fewer than asked) or -1.
    virtual long Write(int fd, const void* data, size_t size);
    // Like fsync(2): 0 on success.
    virtual int Sync(int fd);
    // Like rename(2): 0 on success.
    virtual int Rename(const char* from, const char* to);

    static cSaveFileSystem& Posix();
};

// Writes `bytes` to the disk path `diskPath` through a temporary file beside
// it. Returns true when the new content is in place; on false the old file
// (if any) is untouched, no temporary file is left behind and `error` says why.
bool SaveFileAtomically(const std::string& diskPath, std::string_view bytes, std::string* error = nullptr,
                        cSaveFileSystem& fs = cSaveFileSystem::Posix());
