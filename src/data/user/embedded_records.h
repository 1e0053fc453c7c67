// Records of the project's files that the player's files carry inside them:
// a carried-values entry holds a character record (the hero's status block
// with its flows) and a replay holds the whole stage it was recorded on.
// Those classes belong to the stage files; the player's files know them only
// as cDataRecord and make them through the class registered here, so that
// the two sets of files build on their own. embedded_records.cpp registers
// cCharaData and cStageData when they are part of the build; tests put
// small stand-ins in their place.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/data_record.h"

enum class eEmbeddedRecord { CarriedStatus, ReplayStage };

struct cEmbeddedRecordClass {
    std::string className;
    std::function<std::unique_ptr<cDataRecord>()> make;
    std::function<std::unique_ptr<cDataRecord>(const cDataRecord&)> copy;
};

// Registers (or replaces) the class used for `which`.
void RegisterEmbeddedRecordClass(eEmbeddedRecord which, cEmbeddedRecordClass recordClass);
// The registered class, or null when none is.
const cEmbeddedRecordClass* EmbeddedRecordClass(eEmbeddedRecord which);
// A new record of the registered class (its defaults), or null.
std::unique_ptr<cDataRecord> MakeEmbeddedRecord(eEmbeddedRecord which);
const char* EmbeddedRecordRole(eEmbeddedRecord which);

template <class T>
cEmbeddedRecordClass EmbeddedRecordClassOf(std::string className) {
    return cEmbeddedRecordClass{
        std::move(className),
        [] { return std::unique_ptr<cDataRecord>(new T()); },
        [](const cDataRecord& from) { return std::unique_ptr<cDataRecord>(new T(dynamic_cast<const T&>(from))); },
    };
}

template <class T>
struct cEmbeddedRecordRegistrar {
    cEmbeddedRecordRegistrar(eEmbeddedRecord which, std::string className = {}) {
        RegisterEmbeddedRecordClass(which, EmbeddedRecordClassOf<T>(std::move(className)));
    }
};

// Puts another class in place for its lifetime (tests), then restores.
class cScopedEmbeddedRecordClass {
public:
    cScopedEmbeddedRecordClass(eEmbeddedRecord which, cEmbeddedRecordClass recordClass);
    ~cScopedEmbeddedRecordClass();
    cScopedEmbeddedRecordClass(const cScopedEmbeddedRecordClass&) = delete;
    cScopedEmbeddedRecordClass& operator=(const cScopedEmbeddedRecordClass&) = delete;

private:
    eEmbeddedRecord which_;
    std::unique_ptr<cEmbeddedRecordClass> previous_;
};

// A record of the registered class held by value: copies copy the record.
// Empty only when no class is registered for its role.
class cEmbeddedRecord {
public:
    explicit cEmbeddedRecord(eEmbeddedRecord which);
    cEmbeddedRecord(const cEmbeddedRecord& other);
    cEmbeddedRecord& operator=(const cEmbeddedRecord& other);
    cEmbeddedRecord(cEmbeddedRecord&&) noexcept = default;
    cEmbeddedRecord& operator=(cEmbeddedRecord&&) noexcept = default;

    eEmbeddedRecord Role() const { return which_; }
    cDataRecord* Get() { return record_.get(); }
    const cDataRecord* Get() const { return record_.get(); }
    template <class T>
    T* As() { return dynamic_cast<T*>(record_.get()); }
    template <class T>
    const T* As() const { return dynamic_cast<const T*>(record_.get()); }

    // Declares the record as a single child of a tail. Without a registered
    // class a load fails with a message and a save throws (a build that
    // writes these files must register the class).
    void Visit(const char* name, cRecordIO& io);

private:
    eEmbeddedRecord which_;
    std::unique_ptr<cDataRecord> record_;
};
