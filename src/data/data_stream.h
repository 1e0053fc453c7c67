// Byte-level reading and writing of data files. A file is read whole into
// memory and every read is checked against what it holds: a short file, a
// count larger than the bytes left or a text longer than the file ends the
// read with a message instead of running past the end. Writes go to memory
// and reach the disk in one piece when the file is closed, so a failed save
// never leaves half a file where the player's last good one was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_path.h"
#include "data/load_context.h"

// The largest file the loaders accept. Project and user files are far
// smaller; the bound keeps a wrong name from pulling gigabytes into memory.
constexpr size_t kMaxDataFileBytes = size_t{512} << 20;

class cDataReader {
public:
    cDataReader() = default;

    // Reads the file at a disk path. False when it cannot be read (the reason
    // is in Error()). With `versionHeader`, the first u32 is the file's
    // version: it is taken into Version() and into the load context.
    bool OpenDisk(const std::string& diskPath, bool versionHeader = true);
    // The same over bytes in memory (`name` appears in messages).
    bool OpenMemory(std::vector<uint8_t> bytes, const std::string& name, bool versionHeader = true);

    const std::string& Name() const { return name_; }
    uint32_t Version() const { return loadContext_.nVersion; }
    // What the records read from this file consult. The version in it is
    // always the file's (the opening sets it; SetContext keeps it).
    const cLoadContext& Context() const { return loadContext_; }
    cLoadContext& Context() { return loadContext_; }
    void SetContext(const cLoadContext& context) {
        const uint32_t version = loadContext_.nVersion;
        loadContext_ = context;
        loadContext_.nVersion = version;
    }
    size_t Size() const { return data_.size(); }
    size_t Position() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }
    const std::vector<uint8_t>& Bytes() const { return data_; }

    // The first failure stays; every later read yields zeros.
    bool Failed() const { return failed_; }
    // The first failure, with the place in the record tree where it happened
    // ("... in records[12].frames[3]").
    std::string Error() const;
    void Fail(const std::string& message);
    // Called on the way out of a failed element, innermost first.
    void AddContext(const std::string& where);

    // Runtime fix-ups after a load (validation, clamps) are applied unless a
    // tool asks for the file as it stands.
    bool FixUps() const { return fixUps_; }
    void SetFixUps(bool on) { fixUps_ = on; }

    // True when `n` more bytes are there; otherwise fails with `what`.
    bool Need(size_t n, const char* what);
    uint32_t U32(const char* what);
    void Read(void* dst, size_t n, const char* what);
    // A text as the record layout stores it: u32 L = length + 1, then L bytes
    // ending in NUL (nothing when L is 1). L = 0 reads as an empty text; the
    // text ends at its first NUL or after L bytes.
    void Text(std::string& out, const char* what);
    void Skip(size_t n, const char* what);
    // A count of elements that each take at least `minBytesEach` bytes: fails
    // when the bytes left cannot hold that many, so no list is sized from a
    // count the file cannot back.
    bool CheckCount(uint32_t count, size_t minBytesEach, const char* what);

    // Records hold records (flows hold commands that hold flows), so the file
    // decides how deep reading goes; past kMaxRecordDepth it is damage, long
    // before the stack runs out. EnterRecord fails the read and returns false
    // there; every EnterRecord, true or false, is matched by a LeaveRecord.
    static constexpr int kMaxRecordDepth = 64;
    bool EnterRecord();
    void LeaveRecord() { --depth_; }

    // Direct access for the record body's fast path (after Need()).
    const uint8_t* Here() const { return data_.data() + pos_; }
    void Advance(size_t n) { pos_ += n; }

private:
    std::vector<uint8_t> data_;
    size_t pos_ = 0;
    cLoadContext loadContext_;
    bool failed_ = false;
    bool fixUps_ = true;
    int depth_ = 0;
    std::string error_;
    std::vector<std::string> context_;
    std::string name_;
};

class cDataWriter {
public:
    cDataWriter() = default;
    // Starts a file; with `versionHeader` it begins with g_nSaveVersion.
    explicit cDataWriter(bool versionHeader);

    void U32(uint32_t v);
    void Write(const void* src, size_t n);
    // Cut at the first NUL; any length.
    void Text(std::string_view text);

    // The rules the records written to this file are checked against before
    // they are saved.
    cLoadRules& Rules() { return rules_; }
    void SetRules(const cLoadRules& rules) { rules_ = rules; }

    const std::vector<uint8_t>& Bytes() const { return data_; }
    std::vector<uint8_t>& Bytes() { return data_; }

    // Writes the bytes to `diskPath` through a temporary file in the same
    // folder that replaces the old file only when complete.
    bool Commit(const std::string& diskPath, std::string* error = nullptr) const;

private:
    std::vector<uint8_t> data_;
    cLoadRules rules_;
};

// Opening files by their stored game names ("data\\System.dat").
// An empty name is "err", which does not exist.
bool DataFileOpenRead(std::string_view gamePath, cDataReader& file, ePathTrust trust = ePathTrust::GameData);
// Starts `file` with the save version; the disk path it will be committed to
// goes to `diskPath`. False when the name is refused.
bool DataFileOpenWrite(std::string_view gamePath, cDataWriter& file, std::string& diskPath,
                       ePathTrust trust = ePathTrust::GameData);

// Reads a whole regular file into memory. A file larger than `maxBytes` is
// not read at all (and sets `tooLarge` when given).
bool ReadWholeFile(const std::string& diskPath, std::vector<uint8_t>& bytes, std::string* error = nullptr,
                   size_t maxBytes = kMaxDataFileBytes, bool* tooLarge = nullptr);
