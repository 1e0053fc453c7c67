/*
 * Keeps one registered class per embedded record role, so record files can hold a character status
 * or a stage through classes this file reaches only via the registry. A mutex-guarded registry
 * with two slots holds the classes. RegisterEmbeddedRecordClass replaces a slot, and
 * cScopedEmbeddedRecordClass swaps one for its own lifetime. cEmbeddedRecord builds, copies, reads
 * and writes its record through the class of its role.
 */
#include "data/user/embedded_records.h"

#include <mutex>
#include <stdexcept>

#include "data/record_io.h"

namespace {

struct cRegistry {
    std::mutex mutex;
    std::unique_ptr<cEmbeddedRecordClass> classes[2];
};

cRegistry& Registry() {
    static cRegistry registry;
    return registry;
}

// Any role other than the carried status takes the second slot.
size_t Slot(eEmbeddedRecord which) { return which == eEmbeddedRecord::CarriedStatus ? 0 : 1; }

}  // namespace

void RegisterEmbeddedRecordClass(eEmbeddedRecord which, cEmbeddedRecordClass recordClass) {
    // Both functions are required, because cEmbeddedRecord calls make to create a record and copy
    // to duplicate one without knowing its type.
    if (!recordClass.make || !recordClass.copy) throw std::logic_error("an embedded record class needs make and copy");
    std::lock_guard<std::mutex> lock(Registry().mutex);
    Registry().classes[Slot(which)] = std::make_unique<cEmbeddedRecordClass>(std::move(recordClass));
}

const cEmbeddedRecordClass* EmbeddedRecordClass(eEmbeddedRecord which) {
    std::lock_guard<std::mutex> lock(Registry().mutex);
    return Registry().classes[Slot(which)].get();
}

std::unique_ptr<cDataRecord> MakeEmbeddedRecord(eEmbeddedRecord which) {
    const cEmbeddedRecordClass* c = EmbeddedRecordClass(which);
    return c ? c->make() : nullptr;
}

const char* EmbeddedRecordRole(eEmbeddedRecord which) {
    return which == eEmbeddedRecord::CarriedStatus ? "carried character status" : "replay stage";
}

cScopedEmbeddedRecordClass::cScopedEmbeddedRecordClass(eEmbeddedRecord which, cEmbeddedRecordClass recordClass)
    : which_(which) {
    {
        std::lock_guard<std::mutex> lock(Registry().mutex);
        previous_ = std::move(Registry().classes[Slot(which)]);
    }
    RegisterEmbeddedRecordClass(which, std::move(recordClass));
}

cScopedEmbeddedRecordClass::~cScopedEmbeddedRecordClass() {
    std::lock_guard<std::mutex> lock(Registry().mutex);
    Registry().classes[Slot(which_)] = std::move(previous_);
}

cEmbeddedRecord::cEmbeddedRecord(eEmbeddedRecord which) : which_(which), record_(MakeEmbeddedRecord(which)) {}

// An empty record copies as empty and needs no class; a filled one can only be copied through its
// role's class.
cEmbeddedRecord::cEmbeddedRecord(const cEmbeddedRecord& other) : which_(other.which_) {
    if (other.record_) {
        const cEmbeddedRecordClass* c = EmbeddedRecordClass(which_);
        if (!c) throw std::logic_error(std::string("no class is registered for the ") + EmbeddedRecordRole(which_));
        record_ = c->copy(*other.record_);
    }
}

cEmbeddedRecord& cEmbeddedRecord::operator=(const cEmbeddedRecord& other) {
    if (this != &other) {
        // The copy is built first, so if it throws, the target keeps its old record.
        cEmbeddedRecord copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void cEmbeddedRecord::Visit(const char* name, cRecordIO& io) {
    // A record that was not made at construction, because no class was registered yet, is created
    // on first use.
    if (!record_) record_ = MakeEmbeddedRecord(which_);
    if (!record_) {
        std::string why = std::string("this build knows no class for the ") + EmbeddedRecordRole(which_);
        // Writing without the record would leave a file nobody can read.
        if (io.SavingFile()) throw std::logic_error(why);
        io.Reject(why);
        return;
    }
    io.SingleChild(name, *record_);
}

// The stage files' own classes, wherever they are built into the same data
// library.
#if __has_include("data/stage/chara_data.h") && __has_include("data/stage/stage_data.h")
#include "data/stage/chara_data.h"
#include "data/stage/stage_data.h"

static const cEmbeddedRecordRegistrar<cCharaData> kCarriedStatusClass(eEmbeddedRecord::CarriedStatus, "cCharaData");
static const cEmbeddedRecordRegistrar<cStageData> kReplayStageClass(eEmbeddedRecord::ReplayStage, "cStageData");
#endif
