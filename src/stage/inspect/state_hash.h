// A 64-bit hash of a model's state, walked through its VisitState list: the
// digest that lets a live attempt and its replay be compared frame by frame.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "data/data_record.h"

class cStateHasher {
public:
    uint64_t Value() const { return m_nHash; }

    void Bytes(const char*, const void* data, size_t size) { Mix(data, size); }

    template <class T>
    void Object(const char*, T& object) {
        object.VisitState(*this);
    }

    // The registered fields and texts of a data record.
    void Record(const char*, const cDataRecord& record) {
        const cFieldLayout& layout = record.Layout(DATA_VERSION);
        for (const cFieldDesc& d : layout.fields) Mix(record.FieldAddress(d), d.Bytes());
        for (const cTextDesc& t : layout.texts) MixString(record.TextAt(t));
    }

    // A value computed from members for the hash (not a member itself).
    template <class T>
    void Derived(const char*, const T& value) {
        Feed(value);
    }

    template <class T>
    void operator()(const char*, const T& value) {
        Feed(value);
    }

private:
    template <class T>
    void Feed(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            Mix(&value, sizeof(T));
        } else if constexpr (std::is_same_v<T, std::string>) {
            MixString(value);
        } else if constexpr (std::is_array_v<T>) {
            for (const auto& e : value) Feed(e);
        } else if constexpr (requires { value.begin(); value.size(); }) {
            const uint64_t n = value.size();
            Mix(&n, sizeof n);
            for (const auto& e : value) Feed(e);
        } else {
            const_cast<T&>(value).VisitState(*this);
        }
    }
    void MixString(const std::string& s) {
        const uint64_t n = s.size();
        Mix(&n, sizeof n);
        Mix(s.data(), s.size());
    }
    void Mix(const void* data, size_t size) {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            m_nHash ^= p[i];
            m_nHash *= 0x100000001b3ULL;
        }
    }

    uint64_t m_nHash = 0xcbf29ce484222325ULL;
};

template <class T>
uint64_t StateHashOf(T& model) {
    cStateHasher h;
    model.VisitState(h);
    return h.Value();
}
