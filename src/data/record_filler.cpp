/*
 * Fills records with made-up values from a seeded pseudo-random sequence, so the same seed and the
 * same visit order give the same records. cFiller is a cRecordIO in Fill mode. Fill writes random
 * bytes into every field the record's layout lists for DATA_VERSION and random Shift-JIS text into
 * each text, then passes the record's Tail a filler one level deeper. That filler's Visit methods
 * size lists, optionals and number lists at random and fill each element in the same way. All
 * fillers of one call share a single cRandom.
 */
#include "data/record_filler.h"

#include <cstring>

#include "data/record_io.h"

namespace {

class cRandom {
public:
    // Seed 0 gives the state 12345 rather than zero, from which xorshift would only ever return
    // zeros.
    explicit cRandom(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        // xorshift32: cheap, and the same sequence everywhere.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Below(0) returns 0 instead of dividing by zero.
    uint32_t Below(uint32_t n) { return n ? Next() % n : 0; }
    void Bytes(void* p, size_t n) {
        uint8_t* b = static_cast<uint8_t*>(p);
        // Each byte is taken from the top eight bits of a fresh value.
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(Next() >> 24);
    }

private:
    uint32_t state_;
};

void FillValue(cRandom& rng, void* p, eFieldType type) {
    if (type == eFieldType::F64) {
        // A signed 32-bit value divided by 64 is always finite, where eight random bytes could
        // form a NaN or an infinity; for example, -128 gives -2.0.
        double d = static_cast<double>(static_cast<int32_t>(rng.Next())) / 64.0;
        std::memcpy(p, &d, 8);
        return;
    }
    rng.Bytes(p, static_cast<size_t>(FieldTypeSize(type)));
}

std::string RandomText(cRandom& rng, int maxText) {
    std::string s;
    // The length is 0..maxText characters; double-byte characters take two bytes each, so the
    // string can reach 2*maxText bytes.
    int n = static_cast<int>(rng.Below(static_cast<uint32_t>(maxText) + 1));
    for (int i = 0; i < n; ++i) {
        if (rng.Below(4) == 0) {
            // Hiragana and katakana: double-byte characters that every
            // Shift-JIS variant agrees on.
            s += static_cast<char>(0x82 + rng.Below(2));
            s += static_cast<char>(0xA0 + rng.Below(0x50));
        } else {
            // Printable ASCII, 0x20 to 0x7E.
            s += static_cast<char>(0x20 + rng.Below(0x5F));
        }
    }
    return s;
}

class cFiller final : public cRecordIO {
public:
    cFiller(cRandom& rng, const cFillOptions& options, int depth)
        : cRecordIO(eRecordIOMode::Fill), rng_(rng), options_(options), depth_(depth) {}
    uint32_t Version() const override { return DATA_VERSION; }
    cLoadRules& Rules() override { return rules_; }
    bool Failed() const override { return false; }

    void Fill(cDataRecord& record) {
        const cFieldLayout& layout = record.Layout(DATA_VERSION);
        for (const cFieldDesc& d : layout.fields) {
            // Skipped fields are left as they are.
            if (d.type == eFieldType::Skipped) continue;
            char* p = static_cast<char*>(record.FieldAddress(d));
            // An array field is filled as `count` elements placed `size` bytes apart.
            for (uint32_t i = 0; i < d.count; ++i) FillValue(rng_, p + size_t{i} * d.size, d.type);
        }
        for (const cTextDesc& t : layout.texts) record.TextAt(t) = RandomText(rng_, options_.maxText);
        // The tail filler is one level deeper, so the lists inside the tail shrink as ListSize
        // reaches maxDepth.
        cFiller tail(rng_, options_, depth_ + 1);
        record.Tail(tail);
    }

protected:
    size_t ListSize() {
        // At maxDepth or deeper, a list has 0 or 1 element, which stops self-nesting records from
        // growing without end; at depth 0 with maxList 3 the size is 0..3.
        int max = depth_ >= options_.maxDepth ? 1 : options_.maxList;
        return rng_.Below(static_cast<uint32_t>(max) + 1);
    }
    void VisitList(const char*, cRecordVectorRef& list, bool) override {
        list.Resize(ListSize());
        for (size_t i = 0; i < list.Size(); ++i) Fill(list.Element(i));
    }
    void VisitOptional(const char*, cOptionalRecordRef& child) override {
        // Half of the time the optional is cleared instead of filled.
        if (rng_.Below(2)) {
            child.Reset();
            return;
        }
        // An existing child is reused and refilled.
        if (!child.Has()) child.Emplace();
        Fill(child.Get());
    }
    void VisitSingle(const char*, cDataRecord& child) override { Fill(child); }
    template <class T>
    void Numbers(std::vector<T>& values) {
        // Number lists get 0..8 entries of random bytes.
        values.resize(rng_.Below(9));
        for (T& v : values) rng_.Bytes(&v, sizeof v);
    }
    void VisitIntList(const char*, std::vector<int32_t>& values) override { Numbers(values); }
    void VisitShortList(const char*, std::vector<int16_t>& values) override { Numbers(values); }
    void VisitByteList(const char*, std::vector<uint8_t>& values) override { Numbers(values); }
    void VisitTextList(const char*, std::vector<std::string>& values) override {
        // Text lists get 0..4 entries.
        values.resize(rng_.Below(5));
        for (std::string& t : values) t = RandomText(rng_, options_.maxText);
    }
    void VisitValue(const char*, void* value, eFieldType type) override { FillValue(rng_, value, type); }
    void VisitRaw(const char*, void* data, size_t bytes) override { rng_.Bytes(data, bytes); }
    void VisitTrailer(uint32_t, uint32_t*) override {}

private:
    cRandom& rng_;
    const cFillOptions& options_;
    int depth_;
    cLoadRules rules_;  // made-up records are checked against nothing
};

}  // namespace

void FillRecord(cDataRecord& record, const cFillOptions& options) {
    cRandom rng(options.seed);
    // A temporary filler at depth 0, sharing `rng` with every nested filler it creates.
    cFiller(rng, options, 0).Fill(record);
}

void FillContent(cDataFileContent& content, const cFillOptions& options) {
    cRandom rng(options.seed);
    cFiller filler(rng, options, 0);
    // The content drives the visits through its Content method, so the order of its fields decides
    // which random values each one gets.
    content.Content(filler);
}
