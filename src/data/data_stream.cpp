/*
 * Reads data files whole into memory and walks them with one position that every read checks
 * first, and builds files to write in memory before handing them to the atomic save. ReadWholeFile
 * feeds OpenDisk, which passes the bytes on to OpenMemory. All reads go through Need, whose first
 * failure calls Fail, moves the position to the end and makes every later read yield zeros or an
 * empty text. Callers leaving a failed element push names through AddContext, which Error joins
 * outermost first. DataFileOpenRead and DataFileOpenWrite turn stored game names into disk paths
 * before either side starts.
 */
#include "data/data_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "data/data_version.h"
#include "data/user/atomic_save.h"
#include "host/little_endian.h"

// Starts at DATA_VERSION; cScopedSaveVersion changes it, and a writer with a version header writes
// whatever it holds when the writer is constructed.
uint32_t g_nSaveVersion = DATA_VERSION;

namespace {

// Reads errno at the moment of the call, so it must run before anything else can change errno, as
// on the failed open just below.
std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

bool ReadWholeFile(const std::string& diskPath, std::vector<uint8_t>& bytes, std::string* error, size_t maxBytes,
                   bool* tooLarge) {
    bytes.clear();
    if (tooLarge) *tooLarge = false;
    int fd = ::open(diskPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = diskPath + ": " + ErrnoText();
        return false;
    }
    struct stat st;
    // The check runs on the descriptor already opened, so the file checked is the one that is
    // read; directories and devices are refused here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = diskPath + ": not a regular file";
        ::close(fd);
        return false;
    }
    // The size is checked before any allocation. Example: a 600 MiB file against the default 512
    // MiB bound fails here with tooLarge set and bytes left empty. A negative st_size becomes huge
    // after the cast and is refused too.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        if (error) *error = diskPath + ": file too large (" + std::to_string(st.st_size) + " bytes)";
        if (tooLarge) *tooLarge = true;
        ::close(fd);
        return false;
    }
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
        // EINTR retries the read. A return of 0 means the file ended early; any other error ends
        // the loop the same way, and the function still returns true with the bytes read so far.
        ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // A file that changed size under us is read as far as it went.
    bytes.resize(got);
    return true;
}

// ---- reader ----

bool cDataReader::OpenMemory(std::vector<uint8_t> bytes, const std::string& name, bool versionHeader) {
    // Resets the reader's state, so one reader can be opened again over new bytes.
    data_ = std::move(bytes);
    name_ = name;
    pos_ = 0;
    failed_ = false;
    error_.clear();
    context_.clear();
    loadContext_.nVersion = 0;
    // With no header the version is 0. With one, the first four bytes are read little-endian and
    // reading starts after them; e.g. bytes 40 02 00 00 give version 576 and position 4.
    if (versionHeader) {
        // Fail runs with pos_ at 0, so the message names byte 0, and the position then moves to
        // the end.
        if (data_.size() < 4) {
            Fail("the file is shorter than its version word");
            return false;
        }
        loadContext_.nVersion = ReadLe32(data_.data());
        pos_ = 4;
    }
    return true;
}

bool cDataReader::OpenDisk(const std::string& diskPath, bool versionHeader) {
    std::vector<uint8_t> bytes;
    std::string error;
    // ReadWholeFile's message is taken as it is, without the byte position that Fail would add.
    if (!ReadWholeFile(diskPath, bytes, &error)) {
        name_ = diskPath;
        failed_ = true;
        error_ = error;
        return false;
    }
    return OpenMemory(std::move(bytes), diskPath, versionHeader);
}

std::string cDataReader::Error() const {
    if (context_.empty()) return error_;
    std::string where;
    // context_ is filled innermost first, so walking it backwards puts the outermost name first:
    // pushing "frames[3]" then "records[12]" gives "records[12].frames[3]".
    for (auto it = context_.rbegin(); it != context_.rend(); ++it) {
        if (!where.empty()) where += '.';
        where += *it;
    }
    return error_ + " in " + where;
}

void cDataReader::AddContext(const std::string& where) {
    // A name is kept only after a failure, so callers can add their element's name on every way
    // out, and elements read without failure add nothing.
    if (failed_) context_.push_back(where);
}

void cDataReader::Fail(const std::string& message) {
    // Only the first failure is kept, with the position where it happened; moving pos_ to the end
    // leaves Remaining() at zero for every later check.
    if (failed_) return;
    failed_ = true;
    error_ = FormatText("%s: %s (at byte %zu of %zu)", name_.c_str(), message.c_str(), pos_, data_.size());
    pos_ = data_.size();
}

bool cDataReader::Need(size_t n, const char* what) {
    if (failed_) return false;
    // Comparing n with Remaining() avoids adding n to pos_, so even a huge n cannot overflow.
    if (n <= Remaining()) return true;
    Fail(FormatText("the file ends inside %s (%zu bytes needed, %zu left)", what, n, Remaining()));
    return false;
}

uint32_t cDataReader::U32(const char* what) {
    // A failed read returns 0 and leaves the position where Fail put it.
    if (!Need(4, what)) return 0;
    uint32_t v = ReadLe32(Here());
    pos_ += 4;
    return v;
}

void cDataReader::Read(void* dst, size_t n, const char* what) {
    if (!Need(n, what)) {
        // Zeroing dst means a caller that ignores the failure gets zeros, not the earlier contents
        // of its buffer.
        std::memset(dst, 0, n);
        return;
    }
    std::memcpy(dst, Here(), n);
    pos_ += n;
}

void cDataReader::Skip(size_t n, const char* what) {
    if (Need(n, what)) pos_ += n;
}

void cDataReader::Text(std::string& out, const char* what) {
    uint32_t length = U32(what);
    // The stored length counts the NUL, so 0 and 1 both mean empty and no bytes follow; the 0 that
    // a failed U32 returns also ends here.
    if (length <= 1) {
        out.clear();
        return;
    }
    // The whole declared length must lie inside the file; e.g. L = 10 with 6 bytes left fails the
    // read and gives an empty text.
    if (length > Remaining()) {
        if (!failed_)
            Fail(FormatText("the text %s declares %u bytes, %zu are left", what, length, Remaining()));
        out.clear();
        return;
    }
    const char* p = reinterpret_cast<const char*>(Here());
    // The text stops at the first NUL within the L bytes, but the position always advances by L:
    // for L = 6 over "ab\0cd\0" the text is "ab" and six bytes are consumed.
    const void* nul = std::memchr(p, 0, length);
    out.assign(p, nul ? static_cast<size_t>(static_cast<const char*>(nul) - p) : length);
    pos_ += length;
}

bool cDataReader::CheckCount(uint32_t count, size_t minBytesEach, const char* what) {
    if (failed_) return false;
    // Dividing the bytes left, rather than multiplying the count by the size, cannot overflow:
    // 1000 elements of at least 8 bytes with 7999 left gives 7999 / 8 = 999, so the count fails. A
    // minimum of 0 lets any count through.
    if (minBytesEach == 0 || count <= Remaining() / minBytesEach) return true;
    Fail(FormatText("%s declares %u elements, the %zu bytes left cannot hold them", what, count, Remaining()));
    return false;
}

bool cDataReader::EnterRecord() {
    // depth_ rises even when this fails; the 65th nested level is the first one refused.
    if (++depth_ <= kMaxRecordDepth) return true;
    Fail(FormatText("records nested more than %d deep", kMaxRecordDepth));
    return false;
}

// ---- writer ----

cDataWriter::cDataWriter(bool versionHeader) {
    // The header is g_nSaveVersion as it is now, so a cScopedSaveVersion must already be alive
    // when the writer is made.
    if (versionHeader) U32(g_nSaveVersion);
}

void cDataWriter::U32(uint32_t v) { AppendLe32(data_, v); }

void cDataWriter::Write(const void* src, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(src);
    data_.insert(data_.end(), p, p + n);
}

void cDataWriter::Text(std::string_view text) {
    // The text is cut at its first NUL, so the stored length matches the bytes written: "ab\0c" is
    // stored as length 3, then 'a', 'b', NUL. An empty text is only the length 1, which the reader
    // reads back as empty.
    size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    U32(static_cast<uint32_t>(text.size() + 1));
    if (text.empty()) return;
    Write(text.data(), text.size());
    data_.push_back(0);
}

bool cDataWriter::Commit(const std::string& diskPath, std::string* error) const {
    // The bytes are viewed as characters here without a copy.
    return SaveFileAtomically(diskPath, std::string_view(reinterpret_cast<const char*>(data_.data()), data_.size()),
                              error);
}

// ---- opening by stored names ----

bool DataFileOpenRead(std::string_view gamePath, cDataReader& file, ePathTrust trust) {
    // In both open functions, an empty name becomes "err" before it is resolved.
    if (gamePath.empty()) gamePath = "err";
    std::string disk;
    if (!ResolveGamePath(gamePath, disk, trust)) {
        // Opening empty memory first gives the reader the refused name and clears earlier state,
        // so the message from Fail names it; with no version header, the empty buffer does not
        // fail on its own first.
        file.OpenMemory({}, std::string(gamePath), false);
        file.Fail("the name is refused");
        return false;
    }
    return file.OpenDisk(disk, true);
}

bool DataFileOpenWrite(std::string_view gamePath, cDataWriter& file, std::string& diskPath, ePathTrust trust) {
    // The rules outlive the reset: they are copied out, the writer is replaced by a fresh one that
    // has the version header, and the rules are put back.
    cLoadRules rules = file.Rules();
    file = cDataWriter(true);
    file.SetRules(rules);
    if (gamePath.empty()) gamePath = "err";
    // The writer is already started even when the name is refused.
    return ResolveGamePath(gamePath, diskPath, trust);
}
