// data: the record framework on which every project and user file rests
// (versioned field lists, one byte layout, tails of child records), the
// project folders, the databases, the system settings and the world map.
//
// A record class declares itself once:
//
//   class cSwordTypeData : public cDataRecord {
//   public:
//       int32_t m_nGroup = 0;
//       std::string m_strName;
//       std::vector<cSwordFrameData> m_Frames;
//       void RegisterFields(uint32_t version) override {
//           if (version >= 151) Field("nGroup", m_nGroup);   // members in file order,
//           Text("strName", m_strName);                       // guarded by the versions
//       }                                                     // that wrote them
//       void Tail(cRecordIO& io) override { io.ChildList("frames", m_Frames); }
//       void AfterLoad(const cLoadContext& context) override {
//           if (context.nVersion < 153) m_nGroup = 0;
//       }
//   };
//
// That one declaration loads, saves and gives the JSON form of qvdata. The
// field list of a (class, version) pair is built once and shared, so records
// stay small and cheap to copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/data_stream.h"
#include "data/data_version.h"

class cRecordIO;

enum class eFieldType : uint8_t { I8, U8, I16, U16, I32, U32, I64, U64, F64, Skipped };

// The field type of a member type (integers and enums by width and sign,
// double as F64).
template <class T>
constexpr eFieldType FieldTypeOf() {
    using U = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    static_assert(std::is_arithmetic_v<U> && !std::is_same_v<U, bool>, "registered members are integers or double");
    if constexpr (std::is_floating_point_v<U>) {
        static_assert(sizeof(U) == 8, "floating members are 8-byte doubles");
        return eFieldType::F64;
    } else if constexpr (sizeof(U) == 1) {
        return std::is_signed_v<U> ? eFieldType::I8 : eFieldType::U8;
    } else if constexpr (sizeof(U) == 2) {
        return std::is_signed_v<U> ? eFieldType::I16 : eFieldType::U16;
    } else if constexpr (sizeof(U) == 4) {
        return std::is_signed_v<U> ? eFieldType::I32 : eFieldType::U32;
    } else {
        static_assert(sizeof(U) == 8, "registered members are 1, 2, 4 or 8 bytes wide");
        return std::is_signed_v<U> ? eFieldType::I64 : eFieldType::U64;
    }
}

// One entry of a field list: `count` elements of `size` bytes at `offset`
// from the start of the record.
struct cFieldDesc {
    const char* name;
    int32_t element;  // >= 0: one element of an array registered element by element
    eFieldType type;
    uint8_t size;
    uint32_t count;
    ptrdiff_t offset;
    size_t Bytes() const { return size_t{count} * size; }
    // The name in the JSON form ("nParam" or "nParam[2]").
    std::string Key() const;
};

struct cTextDesc {
    const char* name;
    ptrdiff_t offset;
};

// The field and text lists of one class at one version.
struct cFieldLayout {
    std::string className;
    uint32_t version = 0;
    std::vector<cFieldDesc> fields;
    std::vector<cTextDesc> texts;
    // fieldBytes[i]: bytes taken by the first i fields.
    std::vector<size_t> fieldBytes;
};

class cDataRecord {
public:
    cDataRecord() = default;
    // The registration context belongs to no copy; everything else about a
    // record is its members, which the class copies.
    cDataRecord(const cDataRecord&) {}
    cDataRecord& operator=(const cDataRecord&) { return *this; }
    virtual ~cDataRecord() = default;

    // Appends, for format `version`, the descriptors of the members that a
    // writer of that version wrote, in its order. Must depend on nothing but
    // `version` (the list is built once per class and version).
    virtual void RegisterFields(uint32_t version) {}
    // One record body and the tail, at the file's position; then the
    // conversions of older versions and (unless the reader asks for the file
    // as it stands) the runtime fix-ups.
    virtual void Load(cDataReader& file);
    // Runs BeforeSave, then writes the body at g_nSaveVersion and the tail.
    virtual void Save(cDataWriter& file);

    // The class's tail, declared once for reading, writing and JSON.
    virtual void Tail(cRecordIO& io) {}
    // Conversions of files older than the current layout (the file's version
    // is the context's).
    virtual void AfterLoad(const cLoadContext& context) {}
    // Checks and clamps the runtime applies after every load.
    virtual void FixUpAfterLoad(const cLoadContext& context) {}
    // Fix-ups before every save (and before the JSON form is written back).
    virtual void BeforeSave(const cLoadRules& rules) {}

    // LoadFile: 1 on success, 0 when the file cannot be opened or does not
    // hold what it declares (the reason goes to the report log and Error()).
    int LoadFile(std::string_view gamePath, ePathTrust trust = ePathTrust::GameData, const cLoadContext& context = {});
    // SaveFile: 1 on success, 0 when the file cannot be written.
    int SaveFile(std::string_view gamePath, ePathTrust trust = ePathTrust::GameData, const cLoadRules& rules = {});

    // Every registered field zero, every registered text empty (the fields of
    // g_nSaveVersion).
    void Clear();
    // Copies the registered fields and texts of `other`, a record of the same
    // class; the tail is not copied.
    void CopyFrom(const cDataRecord& other);
    // Removes every byte 13 from every registered text.
    void RemoveCR();

    // The lists registered for `version`.
    const cFieldLayout& Layout(uint32_t version) const;
    const std::string& ClassName() const;

    // Base body alone (the framework's list code and tools use these).
    void LoadBody(cDataReader& file);
    void SaveBody(cDataWriter& file) const;

    // Member access through a descriptor.
    void* FieldAddress(const cFieldDesc& d) { return reinterpret_cast<char*>(this) + d.offset; }
    const void* FieldAddress(const cFieldDesc& d) const { return reinterpret_cast<const char*>(this) + d.offset; }
    std::string& TextAt(const cTextDesc& d) { return *reinterpret_cast<std::string*>(reinterpret_cast<char*>(this) + d.offset); }
    const std::string& TextAt(const cTextDesc& d) const {
        return *reinterpret_cast<const std::string*>(reinterpret_cast<const char*>(this) + d.offset);
    }

protected:
    // Registration forms, for use inside RegisterFields.
    // A scalar of 1, 2, 4 or 8 bytes (integers, enums, double).
    template <class T>
    void Field(const char* name, T& member) {
        AddField(name, -1, FieldTypeOf<T>(), sizeof(T), 1, &member);
    }
    // A member array as one descriptor of `N` elements.
    template <class T, size_t N>
    void Field(const char* name, T (&member)[N]) {
        AddField(name, -1, FieldTypeOf<T>(), sizeof(T), N, &member[0]);
    }
    // `count` elements starting at `first` as one descriptor.
    template <class T>
    void FieldRange(const char* name, T* first, uint32_t count) {
        AddField(name, -1, FieldTypeOf<T>(), sizeof(T), count, first);
    }
    // A member array element by element: `N` descriptors ("name[0]", ...).
    template <class T, size_t N>
    void FieldEach(const char* name, T (&member)[N], size_t firstElement = 0, size_t count = N) {
        for (size_t i = firstElement; i < firstElement + count && i < N; ++i)
            AddField(name, static_cast<int32_t>(i), FieldTypeOf<T>(), sizeof(T), 1, &member[i]);
    }
    // Bytes an older writer put here that this class no longer keeps (or
    // keeps in another width): read and dropped; written as zeros.
    void Discard(const char* name, int size, uint32_t count = 1);
    void Text(const char* name, std::string& member);

private:
    // Load below the depth check.
    void LoadInside(cDataReader& file);
    void AddField(const char* name, int32_t element, eFieldType type, size_t size, uint32_t count, const void* member);

    friend class cLayoutBuilder;
    cFieldLayout* m_pRegistering = nullptr;
};

// Size in bytes of one element of a field type.
int FieldTypeSize(eFieldType type);
const char* FieldTypeName(eFieldType type);
