/*
 * Implements the two file-backed visitors. cRecordLoader reads each tail element from a
 * cDataReader, and cRecordSaver writes it to a cDataWriter in the same layout, so a record's Tail
 * declared once serves both directions. Child records recurse through their own Load or Save on
 * the same file. When a load fails, each enclosing level appends its element name as context to
 * the error. Counts read from the file are checked against byte sizes before any container is
 * resized.
 */
#include "data/record_io.h"

#include <cstring>

#include "core/log.h"

namespace {

// The smallest record body: its field count and its text count.
constexpr size_t kMinBodyBytes = 8;
// However a list is declared, its elements in memory stay within this; a
// count that would pass it is damage, not data.
constexpr size_t kMaxListBytes = size_t{1} << 30;

template <class T>
void ReadValues(cDataReader& file, std::vector<T>& values, const char* name) {
    uint32_t k = file.U32(name);
    // CheckCount is given the width of one element; when it refuses, the vector is left as it was,
    // because the return comes before the resize.
    if (!file.CheckCount(k, sizeof(T), name)) return;
    values.resize(k);
    // The Read is skipped for a count of 0. size_t{k} widens the count, so the byte total is
    // multiplied in size_t rather than in uint32_t.
    if (k) file.Read(values.data(), size_t{k} * sizeof(T), name);
}

template <class T>
void WriteValues(cDataWriter& file, const std::vector<T>& values) {
    file.U32(static_cast<uint32_t>(values.size()));
    if (!values.empty()) file.Write(values.data(), values.size() * sizeof(T));
}

}  // namespace

// ---- loading ----

void cRecordLoader::VisitList(const char* name, cRecordVectorRef& list, bool tagged) {
    uint32_t k = file_.U32(name);
    // Each element takes at least kMinBodyBytes, plus 4 more for its tag in a tagged list, so a
    // tagged count is weighed at 12 bytes per element.
    if (!file_.CheckCount(k, tagged ? kMinBodyBytes + 4 : kMinBodyBytes, name)) return;
    // This guards the memory the list would take, not the bytes in the file. With 200-byte
    // elements, a count of 6,000,000 needs 1,200,000,000 bytes, which is more than 2^30
    // (1,073,741,824), so it is refused.
    if (size_t{k} * list.ElementBytes() > kMaxListBytes) {
        file_.Fail(FormatText("%s declares %u records, more than memory allows", name, k));
        return;
    }
    // Kept elements keep their values and new ones start as defaults; each is then loaded over in
    // turn.
    list.Resize(k);
    for (size_t i = 0; i < k; ++i) {
        // The tag is read and thrown away.
        if (tagged) file_.U32("a tag");
        cDataRecord& element = list.Element(i);
        element.Load(file_);
        if (file_.Failed()) {
            // The index is added to the context, so the message names the failing element, for
            // example conditions[2].
            file_.AddContext(FormatText("%s[%zu]", name, i));
            return;
        }
    }
}

void cRecordLoader::VisitOptional(const char* name, cOptionalRecordRef& child) {
    uint32_t flag = file_.U32(name);
    if (file_.Failed()) return;
    // Only 0 counts as absent; any other flag value loads a body.
    if (flag == 0) {
        child.Reset();
        return;
    }
    // An existing child is loaded over in place rather than replaced with a new record.
    if (!child.Has()) child.Emplace();
    child.Get().Load(file_);
    if (file_.Failed()) file_.AddContext(name);
}

void cRecordLoader::VisitSingle(const char* name, cDataRecord& child) {
    child.Load(file_);
    if (file_.Failed()) file_.AddContext(name);
}

void cRecordLoader::VisitIntList(const char* name, std::vector<int32_t>& values) { ReadValues(file_, values, name); }
void cRecordLoader::VisitShortList(const char* name, std::vector<int16_t>& values) { ReadValues(file_, values, name); }
void cRecordLoader::VisitByteList(const char* name, std::vector<uint8_t>& values) { ReadValues(file_, values, name); }

void cRecordLoader::VisitTextList(const char* name, std::vector<std::string>& values) {
    uint32_t k = file_.U32(name);
    // Each text takes at least 4 bytes in the file, so that is the width weighed per entry.
    if (!file_.CheckCount(k, 4, name)) return;
    values.resize(k);
    for (std::string& text : values) {
        file_.Text(text, name);
        // Reading stops at the first bad text; the entries after it keep the values they had after
        // the resize.
        if (file_.Failed()) return;
    }
}

void cRecordLoader::VisitValue(const char* name, void* value, eFieldType type) {
    // The number of bytes comes from FieldTypeSize of the declared type.
    file_.Read(value, static_cast<size_t>(FieldTypeSize(type)), name);
}

void cRecordLoader::VisitRaw(const char* name, void* data, size_t bytes) { file_.Read(data, bytes, name); }

void cRecordLoader::VisitTrailer(uint32_t constant, uint32_t* read) {
    // The constant is not compared with what was read; the file's value is only handed back
    // through `read` when the caller asked for it.
    uint32_t v = file_.U32("the closing value");
    if (read) *read = v;
}

// ---- saving ----

void cRecordSaver::VisitList(const char* name, cRecordVectorRef& list, bool tagged) {
    // The count is written as a u32, matching the count the loader reads first.
    file_.U32(static_cast<uint32_t>(list.Size()));
    for (size_t i = 0; i < list.Size(); ++i) {
        // Tags are always written as 0, and the loader ignores them.
        if (tagged) file_.U32(0);
        list.Element(i).Save(file_);
    }
}

void cRecordSaver::VisitOptional(const char* name, cOptionalRecordRef& child) {
    // The flag is exactly 1 or 0; the body follows only for 1.
    file_.U32(child.Has() ? 1 : 0);
    if (child.Has()) child.Get().Save(file_);
}

void cRecordSaver::VisitSingle(const char* name, cDataRecord& child) { child.Save(file_); }

void cRecordSaver::VisitIntList(const char* name, std::vector<int32_t>& values) { WriteValues(file_, values); }
void cRecordSaver::VisitShortList(const char* name, std::vector<int16_t>& values) { WriteValues(file_, values); }
void cRecordSaver::VisitByteList(const char* name, std::vector<uint8_t>& values) { WriteValues(file_, values); }

void cRecordSaver::VisitTextList(const char* name, std::vector<std::string>& values) {
    file_.U32(static_cast<uint32_t>(values.size()));
    for (const std::string& text : values) file_.Text(text);
}

void cRecordSaver::VisitValue(const char* name, void* value, eFieldType type) {
    file_.Write(value, static_cast<size_t>(FieldTypeSize(type)));
}

void cRecordSaver::VisitRaw(const char* name, void* data, size_t bytes) { file_.Write(data, bytes); }

// The given constant is always written; `read` matters only when loading.
void cRecordSaver::VisitTrailer(uint32_t constant, uint32_t* read) { file_.U32(constant); }
