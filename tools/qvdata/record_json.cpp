/*
 * Converts data records and whole file contents to and from JSON. RecordToJson writes each
 * non-skipped fixed field by the layout of the current DATA_VERSION and each text as UTF-8. It
 * then lets the record's Tail visit its variable parts through cJsonOut. RecordFromJson reverses
 * this with cJsonIn, which adds every member name it consults to a known set, and afterwards any
 * member that is neither known nor a comment is refused. Values JSON cannot carry exactly are
 * written as hex: non-finite doubles, texts that do not survive the Shift-JIS round trip, and raw
 * blocks. ContentToJson and ContentFromJson do the same for a file's content.
 */
#include "record_json.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "text/sjis_text.h"

namespace qvdata {

namespace {

const char kHex[] = "0123456789abcdef";

// Each byte becomes two lowercase digits, so {0x0A, 0xFF} gives "0aff".
std::string ToHex(const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    std::string s;
    s.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        s += kHex[p[i] >> 4];
        s += kHex[p[i] & 15];
    }
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts digits in either case. An odd length or a non-hex digit throws with where as the prefix.
std::string FromHex(const std::string& hex, const std::string& where) {
    if (hex.size() % 2) throw JsonError(where + ": a hex text needs an even number of digits");
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) throw JsonError(where + ": \"" + hex + "\" is not hex");
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// rfind with position 0 tests only for a prefix. Keys starting with "$" or "//" are comments that
// the unknown-member check skips.
bool IsComment(const std::string& key) { return key.rfind("$", 0) == 0 || key.rfind("//", 0) == 0; }

// ---- scalar values ----

Json ElementToJson(const void* p, eFieldType type) {
    // Values are read with memcpy, so p needs no alignment. Skipped and any unlisted type give
    // null.
    switch (type) {
        case eFieldType::I8: { int8_t v; std::memcpy(&v, p, 1); return v; }
        case eFieldType::U8: { uint8_t v; std::memcpy(&v, p, 1); return v; }
        case eFieldType::I16: { int16_t v; std::memcpy(&v, p, 2); return v; }
        case eFieldType::U16: { uint16_t v; std::memcpy(&v, p, 2); return v; }
        case eFieldType::I32: { int32_t v; std::memcpy(&v, p, 4); return v; }
        case eFieldType::U32: { uint32_t v; std::memcpy(&v, p, 4); return v; }
        case eFieldType::I64: { int64_t v; std::memcpy(&v, p, 8); return v; }
        case eFieldType::U64: { uint64_t v; std::memcpy(&v, p, 8); return v; }
        case eFieldType::F64: {
            double v;
            std::memcpy(&v, p, 8);
            // JSON has no NaN or infinity; their bits are kept instead.
            if (!std::isfinite(v)) return Json{{"f64", ToHex(p, 8)}};
            return v;
        }
        case eFieldType::Skipped: break;
    }
    return nullptr;
}

// Accepts only JSON integers, so 1.0 is refused. It checks the range of T and throws rather than
// wrapping. For example, 300 into uint8_t, -1 into uint16_t and -129 into int8_t all throw.
template <class T>
void StoreInteger(const Json& v, void* p, const std::string& where) {
    if (!v.is_number_integer())
        throw JsonError(where + ": an integer is expected, not " + v.dump());
    T out;
    // An unsigned JSON value cannot be below T's minimum, so only the maximum is checked.
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            throw JsonError(where + ": " + v.dump() + " does not fit in " + std::to_string(sizeof(T)) + " bytes");
        out = static_cast<T>(u);
    } else {
        int64_t s = v.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (s < 0) throw JsonError(where + ": " + v.dump() + " is negative for an unsigned value");
            if (static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                throw JsonError(where + ": " + v.dump() + " does not fit in " + std::to_string(sizeof(T)) + " bytes");
        } else {
            if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                s > static_cast<int64_t>(std::numeric_limits<T>::max()))
                throw JsonError(where + ": " + v.dump() + " does not fit in " + std::to_string(sizeof(T)) + " bytes");
        }
        out = static_cast<T>(s);
    }
    // p must point at sizeof(T) writable bytes. memcpy needs no alignment.
    std::memcpy(p, &out, sizeof(T));
}

// F64 accepts a plain number or the {"f64": hex} form that ElementToJson writes for NaN and
// infinity, and restores those exact bits.
void ElementFromJson(const Json& v, void* p, eFieldType type, const std::string& where) {
    switch (type) {
        case eFieldType::I8: StoreInteger<int8_t>(v, p, where); return;
        case eFieldType::U8: StoreInteger<uint8_t>(v, p, where); return;
        case eFieldType::I16: StoreInteger<int16_t>(v, p, where); return;
        case eFieldType::U16: StoreInteger<uint16_t>(v, p, where); return;
        case eFieldType::I32: StoreInteger<int32_t>(v, p, where); return;
        case eFieldType::U32: StoreInteger<uint32_t>(v, p, where); return;
        case eFieldType::I64: StoreInteger<int64_t>(v, p, where); return;
        case eFieldType::U64: StoreInteger<uint64_t>(v, p, where); return;
        case eFieldType::F64: {
            double d;
            if (v.is_number()) {
                d = v.get<double>();
            } else if (v.is_object() && v.size() == 1 && v.contains("f64") && v["f64"].is_string()) {
                std::string bytes = FromHex(v["f64"].get<std::string>(), where);
                // 8 bytes means exactly 16 hex digits.
                if (bytes.size() != 8) throw JsonError(where + ": \"f64\" holds 8 bytes");
                std::memcpy(&d, bytes.data(), 8);
            } else {
                throw JsonError(where + ": a number is expected, not " + v.dump());
            }
            std::memcpy(p, &d, 8);
            return;
        }
        case eFieldType::Skipped: return;
    }
}

// A single element is written as a scalar and several as an array. Element i sits at p + i*d.size,
// so a count of 3 with size 2 reads offsets 0, 2 and 4.
Json FieldToJson(const cDataRecord& record, const cFieldDesc& d) {
    const char* p = static_cast<const char*>(record.FieldAddress(d));
    if (d.count == 1) return ElementToJson(p, d.type);
    Json array = Json::array();
    for (uint32_t i = 0; i < d.count; ++i) array.push_back(ElementToJson(p + size_t{i} * d.size, d.type));
    return array;
}

void FieldFromJson(const Json& v, cDataRecord& record, const cFieldDesc& d, const std::string& where) {
    char* p = static_cast<char*>(record.FieldAddress(d));
    if (d.count == 1) {
        ElementFromJson(v, p, d.type, where);
        return;
    }
    // The array length must equal d.count exactly, neither shorter nor longer.
    if (!v.is_array() || v.size() != d.count)
        throw JsonError(where + ": an array of " + std::to_string(d.count) + " values is expected");
    for (uint32_t i = 0; i < d.count; ++i)
        ElementFromJson(v[i], p + size_t{i} * d.size, d.type, where + "[" + std::to_string(i) + "]");
}

// ---- tails ----

class cJsonOut final : public cRecordIO {
public:
    // Tail members go straight into the caller's object, next to the fields and texts that
    // RecordToJson has already put there.
    explicit cJsonOut(Json& object) : cRecordIO(eRecordIOMode::JsonOut), object_(object) {}
    uint32_t Version() const override { return DATA_VERSION; }
    // The JSON form is checked against nothing: it holds what the file holds.
    cLoadRules& Rules() override { return rules_; }
    bool Failed() const override { return false; }

protected:
    void Put(const char* name, Json value) {
        // A tail name that clashes with a field, a text or another tail member would overwrite it.
        // Throwing logic_error keeps this apart from the JsonError raised for bad data.
        if (object_.contains(name))
            throw std::logic_error(std::string("the member name \"") + name + "\" is used twice in one record");
        object_[name] = std::move(value);
    }
    void VisitList(const char* name, cRecordVectorRef& list, bool tagged) override {
        Json array = Json::array();
        for (size_t i = 0; i < list.Size(); ++i) array.push_back(RecordToJson(list.Element(i)));
        Put(name, std::move(array));
    }
    void VisitOptional(const char* name, cOptionalRecordRef& child) override {
        // An absent optional becomes null, which cJsonIn reads back as a reset.
        Put(name, child.Has() ? RecordToJson(child.Get()) : Json(nullptr));
    }
    void VisitSingle(const char* name, cDataRecord& child) override { Put(name, RecordToJson(child)); }
    void VisitIntList(const char* name, std::vector<int32_t>& values) override { Put(name, Json(values)); }
    void VisitShortList(const char* name, std::vector<int16_t>& values) override { Put(name, Json(values)); }
    void VisitByteList(const char* name, std::vector<uint8_t>& values) override {
        Json array = Json::array();
        for (uint8_t b : values) array.push_back(b);
        Put(name, std::move(array));
    }
    void VisitTextList(const char* name, std::vector<std::string>& values) override {
        Json array = Json::array();
        for (const std::string& t : values) array.push_back(TextToJson(t));
        Put(name, std::move(array));
    }
    void VisitValue(const char* name, void* value, eFieldType type) override { Put(name, ElementToJson(value, type)); }
    // Raw blocks become hex text whose length is twice the byte count.
    void VisitRaw(const char* name, void* data, size_t bytes) override { Put(name, ToHex(data, bytes)); }
    void VisitTrailer(uint32_t, uint32_t*) override {}

private:
    Json& object_;
    cLoadRules rules_;
};

class cJsonIn final : public cRecordIO {
public:
    // known is shared with RecordFromJson or ContentFromJson, which check it after Tail returns.
    cJsonIn(const Json& object, const std::string& where, std::set<std::string>& known)
        : cRecordIO(eRecordIOMode::JsonIn), object_(object), where_(where), known_(known) {}
    uint32_t Version() const override { return DATA_VERSION; }
    // The JSON form is checked against nothing: it holds what the file holds.
    cLoadRules& Rules() override { return rules_; }
    bool Failed() const override { return false; }
    // Throws instead of recording a failure, so Failed can stay false.
    void Reject(const std::string& message) override {
        throw JsonError((where_.empty() ? std::string() : where_ + ": ") + message);
    }

protected:
    // The name is recorded before the lookup, so a consulted name is known even when the member is
    // missing. A missing member leaves the record's current value unchanged.
    const Json* Get(const char* name) {
        known_.insert(name);
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }
    std::string Path(const char* name) const { return where_.empty() ? name : where_ + "." + name; }
    const Json& Array(const Json& v, const char* name) const {
        if (!v.is_array()) throw JsonError(Path(name) + ": an array is expected");
        return v;
    }

    void VisitList(const char* name, cRecordVectorRef& list, bool tagged) override {
        const Json* v = Get(name);
        if (!v) return;
        const Json& array = Array(*v, name);
        // The list takes the JSON length. Existing elements beyond it are dropped, and each kept
        // or new element is filled from its object.
        list.Resize(array.size());
        for (size_t i = 0; i < array.size(); ++i)
            RecordFromJson(array[i], list.Element(i), Path(name) + "[" + std::to_string(i) + "]");
    }
    void VisitOptional(const char* name, cOptionalRecordRef& child) override {
        const Json* v = Get(name);
        if (!v) return;
        // null resets the optional. A missing member leaves the optional as it was.
        if (v->is_null()) {
            child.Reset();
            return;
        }
        // An existing child is updated in place, so members missing from the JSON keep their
        // earlier values.
        if (!child.Has()) child.Emplace();
        RecordFromJson(*v, child.Get(), Path(name));
    }
    void VisitSingle(const char* name, cDataRecord& child) override {
        if (const Json* v = Get(name)) RecordFromJson(*v, child, Path(name));
    }
    template <class T>
    void Numbers(const char* name, std::vector<T>& values) {
        const Json* v = Get(name);
        if (!v) return;
        const Json& array = Array(*v, name);
        // The vector is zero-filled to the JSON length, then each element is range-checked. For
        // example, 70000 in a short list throws at "name[i]".
        values.assign(array.size(), T{});
        for (size_t i = 0; i < array.size(); ++i)
            StoreInteger<T>(array[i], &values[i], Path(name) + "[" + std::to_string(i) + "]");
    }
    void VisitIntList(const char* name, std::vector<int32_t>& values) override { Numbers(name, values); }
    void VisitShortList(const char* name, std::vector<int16_t>& values) override { Numbers(name, values); }
    void VisitByteList(const char* name, std::vector<uint8_t>& values) override { Numbers(name, values); }
    void VisitTextList(const char* name, std::vector<std::string>& values) override {
        const Json* v = Get(name);
        if (!v) return;
        const Json& array = Array(*v, name);
        values.assign(array.size(), std::string());
        for (size_t i = 0; i < array.size(); ++i)
            values[i] = TextFromJson(array[i], Path(name) + "[" + std::to_string(i) + "]");
    }
    void VisitValue(const char* name, void* value, eFieldType type) override {
        if (const Json* v = Get(name)) ElementFromJson(*v, value, type, Path(name));
    }
    void VisitRaw(const char* name, void* data, size_t bytes) override {
        const Json* v = Get(name);
        if (!v) return;
        if (!v->is_string()) throw JsonError(Path(name) + ": a hex text is expected");
        std::string raw = FromHex(v->get<std::string>(), Path(name));
        // The hex must give exactly the raw size. A 4-byte block needs 8 digits.
        if (raw.size() != bytes)
            throw JsonError(Path(name) + ": " + std::to_string(bytes) + " bytes are expected, not " +
                            std::to_string(raw.size()));
        std::memcpy(data, raw.data(), bytes);
    }
    void VisitTrailer(uint32_t, uint32_t*) override {}

private:
    const Json& object_;
    std::string where_;
    std::set<std::string>& known_;
    cLoadRules rules_;
};

// Runs after the record or content has consulted all its names. Any other member that is not a
// comment is an error, named with the path and the class.
void CheckAllKnown(const Json& object, const std::set<std::string>& known, const std::string& where,
                   const std::string& className) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (known.count(it.key()) || IsComment(it.key())) continue;
        throw JsonError((where.empty() ? std::string() : where + ": ") + "unknown member \"" + it.key() + "\"" +
                        (className.empty() ? std::string() : " in " + className));
    }
}

}  // namespace

// The UTF-8 form is used only if converting it back gives the same bytes. Otherwise the text is
// kept as {"hex": ...}, so the bytes survive exactly.
Json TextToJson(const std::string& sjis) {
    std::string utf8 = SjisToUtf8(sjis);
    if (Utf8ToSjis(utf8) == sjis) return utf8;
    return Json{{"hex", ToHex(sjis.data(), sjis.size())}};
}

std::string TextFromJson(const Json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string& utf8 = value.get_ref<const std::string&>();
        std::string sjis = Utf8ToSjis(utf8);
        // Characters without a Shift-JIS form come out as '?': refuse rather
        // than change the author's text.
        if (std::count(sjis.begin(), sjis.end(), '?') != std::count(utf8.begin(), utf8.end(), '?'))
            throw JsonError(where + ": the text has characters that Shift-JIS cannot hold: " + utf8);
        if (sjis.find('\0') != std::string::npos) throw JsonError(where + ": a text cannot hold NUL");
        return sjis;
    }
    if (value.is_object() && value.size() == 1 && value.contains("hex") && value["hex"].is_string()) {
        std::string bytes = FromHex(value["hex"].get<std::string>(), where);
        // NUL is refused in the hex form as well as in the string form.
        if (bytes.find('\0') != std::string::npos) throw JsonError(where + ": a text cannot hold NUL");
        return bytes;
    }
    throw JsonError(where + ": a text is a string or {\"hex\": ...}");
}

Json RecordToJson(cDataRecord& record) {
    Json object = Json::object();
    // The layout is always that of the current DATA_VERSION, whatever version the file was read
    // with.
    const cFieldLayout& layout = record.Layout(DATA_VERSION);
    for (const cFieldDesc& d : layout.fields)
        if (d.type != eFieldType::Skipped) object[d.Key()] = FieldToJson(record, d);
    for (const cTextDesc& t : layout.texts) object[t.name] = TextToJson(record.TextAt(t));
    // The tail runs after the fields and texts are in the object, so Put catches a tail name that
    // clashes with them.
    cJsonOut io(object);
    record.Tail(io);
    return object;
}

void RecordFromJson(const Json& object, cDataRecord& record, const std::string& where) {
    const cFieldLayout& layout = record.Layout(DATA_VERSION);
    if (!object.is_object())
        throw JsonError((where.empty() ? std::string("the record") : where) + ": a " + layout.className +
                        " is a JSON object");
    std::set<std::string> known;
    auto at = [&](const std::string& key) { return where.empty() ? key : where + "." + key; };
    // A field missing from the object keeps its current value without an error.
    for (const cFieldDesc& d : layout.fields) {
        if (d.type == eFieldType::Skipped) continue;
        std::string key = d.Key();
        known.insert(key);
        auto it = object.find(key);
        if (it != object.end()) FieldFromJson(*it, record, d, at(key));
    }
    for (const cTextDesc& t : layout.texts) {
        known.insert(t.name);
        auto it = object.find(t.name);
        if (it != object.end()) record.TextAt(t) = TextFromJson(*it, at(t.name));
    }
    cJsonIn io(object, where, known);
    record.Tail(io);
    // The check comes after Tail because Tail adds its member names to known.
    CheckAllKnown(object, known, where, layout.className);
}

void ContentToJson(cDataFileContent& content, Json& root) {
    cJsonOut io(root);
    content.Content(io);
}

void ContentFromJson(const Json& root, cDataFileContent& content, const std::string& where,
                     const std::vector<std::string>& reservedKeys) {
    // Reserved keys start out as known, which lets the top level carry members such as "kind" that
    // the content does not read.
    if (!root.is_object()) throw JsonError("the document is a JSON object");
    std::set<std::string> known(reservedKeys.begin(), reservedKeys.end());
    cJsonIn io(root, where, known);
    content.Content(io);
    CheckAllKnown(root, known, where, "");
}

}  // namespace qvdata
