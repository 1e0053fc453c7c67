// The tail of a record (and the content of a whole file) is declared once as
// a sequence of elements visited by a cRecordIO, which reads them from a
// file, writes them, or turns them into and out of the JSON form:
//
//   void cSwordTypeData::Tail(cRecordIO& io) { io.ChildList("frames", m_frames); }
//   void cSystemData::Tail(cRecordIO& io) {
//       io.ByteList("carry", m_carry);
//       if (io.Version() >= 501) io.ByteList("forget", m_forget);
//       ...
//   }
//
// Names are the keys of the JSON form; they are unique within a record
// (fields, texts and tail together).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/data_record.h"

enum class eRecordIOMode {
    Load,      // from a data file
    Save,      // to a data file
    JsonOut,   // to the JSON form
    JsonIn,    // from the JSON form
    Fill,      // made up by the record filler (tests, benchmarks, fuzz seeds)
};

// A list of records of one class, seen without its class.
class cRecordVectorRef {
public:
    virtual ~cRecordVectorRef() = default;
    virtual size_t Size() const = 0;
    // Growing appends copies of a new record of the class (its defaults);
    // shrinking drops the elements from `n` on; the others keep their values.
    virtual void Resize(size_t n) = 0;
    virtual cDataRecord& Element(size_t i) = 0;
    virtual size_t ElementBytes() const = 0;
};

template <class T>
class cRecordVectorOf final : public cRecordVectorRef {
public:
    explicit cRecordVectorOf(std::vector<T>& v) : v_(v) {}
    size_t Size() const override { return v_.size(); }
    void Resize(size_t n) override {
        if (n <= v_.size()) {
            v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(n), v_.end());
            return;
        }
        const T prototype{};
        v_.reserve(n);
        while (v_.size() < n) v_.push_back(prototype);
    }
    cDataRecord& Element(size_t i) override { return v_[i]; }
    size_t ElementBytes() const override { return sizeof(T); }

private:
    std::vector<T>& v_;
};

// An optional child, seen without its class.
class cOptionalRecordRef {
public:
    virtual ~cOptionalRecordRef() = default;
    virtual bool Has() const = 0;
    virtual void Emplace() = 0;  // a new record of the class
    virtual void Reset() = 0;
    virtual cDataRecord& Get() = 0;
};

template <class T>
class cOptionalRecordOf final : public cOptionalRecordRef {
public:
    explicit cOptionalRecordOf(std::optional<T>& o) : o_(o) {}
    bool Has() const override { return o_.has_value(); }
    void Emplace() override { o_.emplace(); }
    void Reset() override { o_.reset(); }
    cDataRecord& Get() override { return *o_; }

private:
    std::optional<T>& o_;
};

class cRecordIO {
public:
    virtual ~cRecordIO() = default;

    eRecordIOMode Mode() const { return mode_; }
    // True while a data file is being read (conversions and the rules that
    // run between two lists of a load test this).
    bool LoadingFile() const { return mode_ == eRecordIOMode::Load; }
    bool SavingFile() const { return mode_ == eRecordIOMode::Save; }
    // The version of the layout being visited: the file's version while
    // loading, g_nSaveVersion while saving, DATA_VERSION for the JSON form.
    virtual uint32_t Version() const = 0;
    // The rules stage and palette records are checked against (a record
    // with a palette of its own puts it here for its children).
    virtual cLoadRules& Rules() = 0;
    virtual bool Failed() const = 0;
    // Refuses what was read (a count or size that makes the rest meaningless):
    // a load fails with `message`, the JSON form reports it; writing ignores it.
    virtual void Reject(const std::string& message) {}

    // u32 K, then K record bodies.
    template <class T>
    void ChildList(const char* name, std::vector<T>& list) {
        cRecordVectorOf<T> ref(list);
        VisitList(name, ref, false);
    }
    // u32 K, then K times a u32 tag (written 0, ignored) and a body.
    template <class T>
    void TaggedChildList(const char* name, std::vector<T>& list) {
        cRecordVectorOf<T> ref(list);
        VisitList(name, ref, true);
    }
    // u32 flag (1 present, 0 absent), then the body when present.
    template <class T>
    void OptionalChild(const char* name, std::optional<T>& child) {
        cOptionalRecordOf<T> ref(child);
        VisitOptional(name, ref);
    }
    // The child's body with no prefix.
    void SingleChild(const char* name, cDataRecord& child) { VisitSingle(name, child); }
    // u32 K, then K values of the width of the element type.
    void IntList(const char* name, std::vector<int32_t>& values) { VisitIntList(name, values); }
    void ShortList(const char* name, std::vector<int16_t>& values) { VisitShortList(name, values); }
    void ByteList(const char* name, std::vector<uint8_t>& values) { VisitByteList(name, values); }
    // u32 K, then K texts as in a record body.
    void TextList(const char* name, std::vector<std::string>& values) { VisitTextList(name, values); }
    // A fixed-width value with no prefix (u16, u32, i32, double ...).
    template <class T>
    void Value(const char* name, T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        VisitValue(name, &value, FieldTypeOf<T>());
    }
    // A fixed number of bytes of a member, as they are.
    void Raw(const char* name, void* data, size_t bytes) { VisitRaw(name, data, bytes); }
    // A u32 constant written last; what the file held is kept in `read`.
    void Trailer(uint32_t constant, uint32_t* read = nullptr) { VisitTrailer(constant, read); }

protected:
    explicit cRecordIO(eRecordIOMode mode) : mode_(mode) {}

    virtual void VisitList(const char* name, cRecordVectorRef& list, bool tagged) = 0;
    virtual void VisitOptional(const char* name, cOptionalRecordRef& child) = 0;
    virtual void VisitSingle(const char* name, cDataRecord& child) = 0;
    virtual void VisitIntList(const char* name, std::vector<int32_t>& values) = 0;
    virtual void VisitShortList(const char* name, std::vector<int16_t>& values) = 0;
    virtual void VisitByteList(const char* name, std::vector<uint8_t>& values) = 0;
    virtual void VisitTextList(const char* name, std::vector<std::string>& values) = 0;
    virtual void VisitValue(const char* name, void* value, eFieldType type) = 0;
    virtual void VisitRaw(const char* name, void* data, size_t bytes) = 0;
    virtual void VisitTrailer(uint32_t constant, uint32_t* read) = 0;

private:
    eRecordIOMode mode_;
};

// Reading from a data file.
class cRecordLoader final : public cRecordIO {
public:
    explicit cRecordLoader(cDataReader& file) : cRecordIO(eRecordIOMode::Load), file_(file) {}
    uint32_t Version() const override { return file_.Version(); }
    cLoadRules& Rules() override { return file_.Context().rules; }
    bool Failed() const override { return file_.Failed(); }
    void Reject(const std::string& message) override { file_.Fail(message); }
    cDataReader& File() { return file_; }

protected:
    void VisitList(const char* name, cRecordVectorRef& list, bool tagged) override;
    void VisitOptional(const char* name, cOptionalRecordRef& child) override;
    void VisitSingle(const char* name, cDataRecord& child) override;
    void VisitIntList(const char* name, std::vector<int32_t>& values) override;
    void VisitShortList(const char* name, std::vector<int16_t>& values) override;
    void VisitByteList(const char* name, std::vector<uint8_t>& values) override;
    void VisitTextList(const char* name, std::vector<std::string>& values) override;
    void VisitValue(const char* name, void* value, eFieldType type) override;
    void VisitRaw(const char* name, void* data, size_t bytes) override;
    void VisitTrailer(uint32_t constant, uint32_t* read) override;

private:
    cDataReader& file_;
};

// Writing to a data file.
class cRecordSaver final : public cRecordIO {
public:
    explicit cRecordSaver(cDataWriter& file) : cRecordIO(eRecordIOMode::Save), file_(file) {}
    uint32_t Version() const override { return g_nSaveVersion; }
    cLoadRules& Rules() override { return file_.Rules(); }
    bool Failed() const override { return false; }

protected:
    void VisitList(const char* name, cRecordVectorRef& list, bool tagged) override;
    void VisitOptional(const char* name, cOptionalRecordRef& child) override;
    void VisitSingle(const char* name, cDataRecord& child) override;
    void VisitIntList(const char* name, std::vector<int32_t>& values) override;
    void VisitShortList(const char* name, std::vector<int16_t>& values) override;
    void VisitByteList(const char* name, std::vector<uint8_t>& values) override;
    void VisitTextList(const char* name, std::vector<std::string>& values) override;
    void VisitValue(const char* name, void* value, eFieldType type) override;
    void VisitRaw(const char* name, void* data, size_t bytes) override;
    void VisitTrailer(uint32_t constant, uint32_t* read) override;

private:
    cDataWriter& file_;
};

// Whole lists of records. LoadRecordList reads u32 K, resizes the
// list to K (new elements are copies of a new record of the class, kept
// elements keep their values) and loads each element in turn.
template <class T>
void LoadRecordList(std::vector<T>& list, cDataReader& file) {
    cRecordLoader io(file);
    io.ChildList("records", list);
}
template <class T>
void SaveRecordList(std::vector<T>& list, cDataWriter& file) {
    cRecordSaver io(file);
    io.ChildList("records", list);
}
