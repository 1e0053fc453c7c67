/*
 * Turns each record class's RegisterFields calls into a cached cFieldLayout of member offsets, and
 * moves record bodies between memory and file as raw member bytes. Registration runs with
 * m_pRegistering pointing at the layout being built. AddField, Discard and Text append descriptors
 * with offsets from the record's start, so one layout serves every object of the class. LoadBody
 * and SaveBody copy bytes at those offsets, Load and Save add the tail and hooks, and LoadFile and
 * SaveFile wrap a file around them.
 */
#include "data/data_record.h"

#include <cxxabi.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include "core/log.h"
#include "data/record_io.h"

// Bodies are copied byte for byte to and from members, so the file's little-endian order holds
// only on a little-endian host.
static_assert(std::endian::native == std::endian::little, "record bodies are the members' little-endian memory image");

namespace {

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns malloc'd text, freed below; when demangling fails the mangled name is
    // kept.
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = (status == 0 && text) ? text : name;
    std::free(text);
    return result;
}

// Layouts are built once per class and version and never freed: records
// point at them from every load and save.
class cLayoutCache {
public:
    const cFieldLayout& Get(const cDataRecord& record, uint32_t version) {
        const std::type_info& type = typeid(record);
        // Loading a list asks for the same layout over and over; a few
        // recent answers per thread spare the lock and the map.
        thread_local struct Recent {
            const std::type_info* type = nullptr;
            uint32_t version = 0;
            const cFieldLayout* layout = nullptr;
        } recent[8];
        thread_local unsigned next = 0;
        // Each thread keeps eight recent answers, replaced in turn; layouts are never freed, so
        // the stored pointers stay valid.
        for (const Recent& r : recent)
            if (r.type == &type && r.version == version) return *r.layout;

        const cFieldLayout* layout;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            auto key = std::make_pair(std::type_index(type), version);
            auto it = layouts_.find(key);
            // Build runs with mutex_ held, so a RegisterFields that reached Layout could deadlock;
            // if Build throws, nothing is stored and the next call tries again.
            if (it == layouts_.end()) it = layouts_.emplace(key, Build(record, version)).first;
            layout = it->second.get();
        }
        recent[next] = Recent{&type, version, layout};
        next = (next + 1) % 8;
        return *layout;
    }

private:
    static std::unique_ptr<cFieldLayout> Build(const cDataRecord& record, uint32_t version);

    std::mutex mutex_;
    std::map<std::pair<std::type_index, uint32_t>, std::unique_ptr<cFieldLayout>> layouts_;
};

cLayoutCache& Cache() {
    static cLayoutCache cache;
    return cache;
}

void RemoveCRFrom(std::string& text) {
    // Text without a carriage return is left untouched and nothing is allocated.
    if (text.find('\r') == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r') out += c;
    text.swap(out);
}

}  // namespace

class cLayoutBuilder {
public:
    static void Register(cDataRecord& record, cFieldLayout& layout, uint32_t version) {
        record.m_pRegistering = &layout;
        try {
            record.RegisterFields(version);
        } catch (...) {
            record.m_pRegistering = nullptr;
            throw;
        }
        record.m_pRegistering = nullptr;
    }
};

std::unique_ptr<cFieldLayout> cLayoutCache::Build(const cDataRecord& record, uint32_t version) {
    auto layout = std::make_unique<cFieldLayout>();
    layout->className = Demangle(typeid(record).name());
    layout->version = version;
    // Registration needs a non-const record because it sets m_pRegistering on it.
    cLayoutBuilder::Register(const_cast<cDataRecord&>(record), *layout, version);
    layout->fieldBytes.reserve(layout->fields.size() + 1);
    size_t total = 0;
    // fieldBytes is a prefix sum: fields of 4 bytes, 3 x 2 bytes and a discarded 8 bytes give 0,
    // 4, 10, 18.
    layout->fieldBytes.push_back(0);
    for (const cFieldDesc& d : layout->fields) {
        total += d.Bytes();
        layout->fieldBytes.push_back(total);
    }
    // Names are the keys of the JSON form, so they must tell members apart.
    std::set<std::string> keys;
    auto unique = [&](const std::string& key) {
        if (!keys.insert(key).second)
            throw std::logic_error(layout->className + " registers \"" + key + "\" twice");
    };
    // Skipped fields have no JSON key; texts share the key set with fields, so a text may not
    // reuse a field's key.
    for (const cFieldDesc& d : layout->fields)
        if (d.type != eFieldType::Skipped) unique(d.Key());
    for (const cTextDesc& t : layout->texts) unique(t.name);
    return layout;
}

std::string cFieldDesc::Key() const {
    // An element of -1 marks a whole field, keyed by its name alone.
    if (element < 0) return name;
    return std::string(name) + "[" + std::to_string(element) + "]";
}

int FieldTypeSize(eFieldType type) {
    switch (type) {
        case eFieldType::I8: case eFieldType::U8: return 1;
        case eFieldType::I16: case eFieldType::U16: return 2;
        case eFieldType::I32: case eFieldType::U32: return 4;
        case eFieldType::I64: case eFieldType::U64: case eFieldType::F64: return 8;
        case eFieldType::Skipped: return 1;
    }
    return 1;
}

const char* FieldTypeName(eFieldType type) {
    switch (type) {
        case eFieldType::I8: return "i8";
        case eFieldType::U8: return "u8";
        case eFieldType::I16: return "i16";
        case eFieldType::U16: return "u16";
        case eFieldType::I32: return "i32";
        case eFieldType::U32: return "u32";
        case eFieldType::I64: return "i64";
        case eFieldType::U64: return "u64";
        case eFieldType::F64: return "f64";
        case eFieldType::Skipped: return "skipped";
    }
    return "?";
}

// ---- registration ----

void cDataRecord::AddField(const char* name, int32_t element, eFieldType type, size_t size, uint32_t count,
                           const void* member) {
    if (!m_pRegistering) throw std::logic_error("fields are registered only inside RegisterFields");
    // The offset is taken from the start of the whole object, so a layout built on one object
    // designates the same members in any other object of the class.
    ptrdiff_t offset = reinterpret_cast<const char*>(member) - reinterpret_cast<const char*>(this);
    // Descriptors are offsets into the record, so a copy designates its own
    // members; anything outside the object cannot be one.
    if (offset <= 0 || offset > (ptrdiff_t{1} << 24))
        throw std::logic_error(std::string("field \"") + name + "\" is not a member of the record");
    // Sizes come from sizeof of 1, 2, 4 or 8 byte types, so the cast to uint8_t loses nothing.
    m_pRegistering->fields.push_back(cFieldDesc{name, element, type, static_cast<uint8_t>(size), count, offset});
}

void cDataRecord::Discard(const char* name, int size, uint32_t count) {
    if (!m_pRegistering) throw std::logic_error("fields are registered only inside RegisterFields");
    if (size != 1 && size != 2 && size != 4 && size != 8) throw std::logic_error("a discarded field is 1, 2, 4 or 8 bytes wide");
    // A skipped descriptor has offset 0 and is never read from or written to the record; only its
    // bytes count.
    m_pRegistering->fields.push_back(cFieldDesc{name, -1, eFieldType::Skipped, static_cast<uint8_t>(size), count, 0});
}

void cDataRecord::Text(const char* name, std::string& member) {
    if (!m_pRegistering) throw std::logic_error("texts are registered only inside RegisterFields");
    ptrdiff_t offset = reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(this);
    if (offset <= 0 || offset > (ptrdiff_t{1} << 24))
        throw std::logic_error(std::string("text \"") + name + "\" is not a member of the record");
    m_pRegistering->texts.push_back(cTextDesc{name, offset});
}

const cFieldLayout& cDataRecord::Layout(uint32_t version) const { return Cache().Get(*this, version); }

// The name is the same at every version; g_nSaveVersion only picks the layout that holds it.
const std::string& cDataRecord::ClassName() const { return Layout(g_nSaveVersion).className; }

// ---- body ----

void cDataRecord::LoadBody(cDataReader& file) {
    const uint32_t version = file.Version();
    const cFieldLayout& layout = Layout(version);
    // A file may declare fewer fields than its version registers; the members it leaves out keep
    // their values.
    uint32_t n = file.U32("a field count");
    if (file.Failed()) return;
    if (n > layout.fields.size()) {
        file.Fail(FormatText("%s declares %u fields, version %u registers %zu", layout.className.c_str(), n,
                             version, layout.fields.size()));
        return;
    }
    // The whole field block is checked before any byte is copied, so a short file leaves the
    // members unchanged; for example n = 2 with fields of 4 and 2 bytes needs fieldBytes[2] = 6
    // bytes.
    size_t bytes = layout.fieldBytes[n];
    if (bytes > file.Remaining()) {
        file.Fail(FormatText("the file ends inside the fields of %s (%zu bytes needed, %zu left)",
                             layout.className.c_str(), bytes, file.Remaining()));
        return;
    }
    const uint8_t* p = file.Here();
    char* self = reinterpret_cast<char*>(this);
    for (uint32_t i = 0; i < n; ++i) {
        const cFieldDesc& d = layout.fields[i];
        size_t size = d.Bytes();
        // Discarded bytes are passed over without being stored.
        if (d.type != eFieldType::Skipped) std::memcpy(self + d.offset, p, size);
        p += size;
    }
    file.Advance(bytes);

    uint32_t m = file.U32("a text count");
    if (file.Failed()) return;
    if (m > layout.texts.size()) {
        file.Fail(FormatText("%s declares %u texts, version %u registers %zu", layout.className.c_str(), m,
                             version, layout.texts.size()));
        return;
    }
    // Texts past the declared count keep their values, as fields do.
    for (uint32_t j = 0; j < m; ++j) {
        std::string& text = TextAt(layout.texts[j]);
        file.Text(text, layout.texts[j].name);
        if (file.Context().bRemoveCR) RemoveCRFrom(text);
    }
}

void cDataRecord::SaveBody(cDataWriter& file) const {
    // Saving always writes the current layout in full, whatever version the record was loaded
    // from.
    const cFieldLayout& layout = Layout(g_nSaveVersion);
    std::vector<uint8_t>& out = file.Bytes();
    file.U32(static_cast<uint32_t>(layout.fields.size()));
    const char* self = reinterpret_cast<const char*>(this);
    for (const cFieldDesc& d : layout.fields) {
        if (d.type == eFieldType::Skipped)
            out.insert(out.end(), d.Bytes(), uint8_t{0});
        else
            file.Write(self + d.offset, d.Bytes());
    }
    file.U32(static_cast<uint32_t>(layout.texts.size()));
    for (const cTextDesc& t : layout.texts) file.Text(TextAt(t));
}

void cDataRecord::Load(cDataReader& file) {
    // LeaveRecord is called whether or not EnterRecord let the body be read.
    bool entered = file.EnterRecord();
    if (entered) LoadInside(file);
    file.LeaveRecord();
}

void cDataRecord::LoadInside(cDataReader& file) {
    // Each step runs only if all the steps before it succeeded, so AfterLoad and FixUpAfterLoad
    // never see a half-read record; fix-ups run only when the reader asks for them.
    LoadBody(file);
    if (file.Failed()) return;
    cRecordLoader io(file);
    Tail(io);
    if (file.Failed()) return;
    AfterLoad(file.Context());
    if (file.FixUps()) FixUpAfterLoad(file.Context());
}

void cDataRecord::Save(cDataWriter& file) {
    // BeforeSave runs first, so the written body holds its adjustments.
    BeforeSave(file.Rules());
    SaveBody(file);
    cRecordSaver io(file);
    Tail(io);
}

// ---- whole records ----

void cDataRecord::Clear() {
    const cFieldLayout& layout = Layout(g_nSaveVersion);
    char* self = reinterpret_cast<char*>(this);
    // Only members registered at g_nSaveVersion are cleared; the tail and any other members are
    // left as they are.
    for (const cFieldDesc& d : layout.fields)
        if (d.type != eFieldType::Skipped) std::memset(self + d.offset, 0, d.Bytes());
    for (const cTextDesc& t : layout.texts) TextAt(t).clear();
}

void cDataRecord::CopyFrom(const cDataRecord& other) {
    // Layouts are per class, so one class's offsets are valid only on another object of the same
    // class.
    if (typeid(*this) != typeid(other)) throw std::logic_error("CopyFrom between records of different classes");
    if (this == &other) return;
    const cFieldLayout& layout = Layout(g_nSaveVersion);
    char* self = reinterpret_cast<char*>(this);
    const char* from = reinterpret_cast<const char*>(&other);
    for (const cFieldDesc& d : layout.fields)
        if (d.type != eFieldType::Skipped) std::memcpy(self + d.offset, from + d.offset, d.Bytes());
    for (const cTextDesc& t : layout.texts) TextAt(t) = other.TextAt(t);
}

void cDataRecord::RemoveCR() {
    for (const cTextDesc& t : Layout(g_nSaveVersion).texts) RemoveCRFrom(TextAt(t));
}

// ---- files ----

int cDataRecord::LoadFile(std::string_view gamePath, ePathTrust trust, const cLoadContext& context) {
    cDataReader file;
    file.SetContext(context);
    // An open failure returns 0 here without a report-log line of its own.
    if (!DataFileOpenRead(gamePath, file, trust)) return 0;
    try {
        // On failure the record may already be partly changed; LoadFileKeepOnFailure loads into a
        // copy when that matters.
        Load(file);
    } catch (const std::exception& e) {
        file.Fail(e.what());
    }
    if (file.Failed()) {
        ReportLog("%s", file.Error().c_str());
        return 0;
    }
    return 1;
}

int cDataRecord::SaveFile(std::string_view gamePath, ePathTrust trust, const cLoadRules& rules) {
    cDataWriter file;
    file.SetRules(rules);
    std::string disk;
    // DataFileOpenWrite also yields the disk path that Commit writes to.
    if (!DataFileOpenWrite(gamePath, file, disk, trust)) return 0;
    Save(file);
    std::string error;
    // Commit's reason for failing goes to the report log.
    if (!file.Commit(disk, &error)) {
        ReportLog("%s", error.c_str());
        return 0;
    }
    return 1;
}
