// Hand-made file bytes for the loader tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/data_stream.h"
#include "host/little_endian.h"

class cBytes {
public:
    cBytes& U32(uint32_t v) {
        AppendLe32(b, v);
        return *this;
    }
    cBytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    cBytes& U16(uint16_t v) {
        AppendLe16(b, v);
        return *this;
    }
    cBytes& U8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    cBytes& F64(double d) {
        uint8_t raw[8];
        std::memcpy(raw, &d, 8);
        b.insert(b.end(), raw, raw + 8);
        return *this;
    }
    // A text as a record body stores it.
    cBytes& Text(const std::string& s) {
        U32(static_cast<uint32_t>(s.size() + 1));
        if (!s.empty()) {
            b.insert(b.end(), s.begin(), s.end());
            b.push_back(0);
        }
        return *this;
    }
    cBytes& Raw(const std::vector<uint8_t>& more) {
        b.insert(b.end(), more.begin(), more.end());
        return *this;
    }
    std::vector<uint8_t> b;
};

// A reader over `bytes` (which begin with the version word).
inline cDataReader ReaderOver(const std::vector<uint8_t>& bytes, const char* name = "test") {
    cDataReader r;
    r.OpenMemory(bytes, name, true);
    return r;
}
