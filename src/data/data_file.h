// Whole files. What follows a file's version word is declared like a tail
// (cRecordIO), so that one declaration loads, saves and gives the JSON form
// of the file: a database file is one child list, the system settings one
// record body, a replay a stage body followed by its own records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/record_io.h"

class cDataFileContent {
public:
    virtual ~cDataFileContent() = default;
    virtual void Content(cRecordIO& io) = 0;
    // Files written by the record framework begin with their version; a few
    // fixed-size files of the player do not.
    virtual bool HasVersionHeader() const { return true; }
};

// A file that holds one record body ("data\\System.dat").
template <class T>
class cRecordFile : public cDataFileContent {
public:
    T record;
    void Content(cRecordIO& io) override { io.SingleChild("record", record); }
};

// A collection file: u32 K and K bodies (every database file).
template <class T>
class cRecordListFile : public cDataFileContent {
public:
    std::vector<T> records;
    void Content(cRecordIO& io) override { io.ChildList("records", records); }
};

// Reads the content of an opened file. Exceptions thrown by the loaders
// (an index into an empty list) end the load as a failure.
bool LoadDataContent(cDataReader& file, cDataFileContent& content);
void SaveDataContent(cDataWriter& file, cDataFileContent& content);

// Open, load, close. False when the file cannot be opened or is damaged;
// `error` gets the reason (damage is also written to the report log).
bool LoadDataFile(std::string_view gamePath, cDataFileContent& content, std::string* error = nullptr,
                  ePathTrust trust = ePathTrust::GameData, const cLoadContext& context = {});
bool SaveDataFile(std::string_view gamePath, cDataFileContent& content, std::string* error = nullptr,
                  ePathTrust trust = ePathTrust::GameData, const cLoadRules& rules = {});

// A collection file straight into a list (the list keeps what it could read
// when the file is damaged).
template <class T>
bool LoadRecordListFile(std::string_view gamePath, std::vector<T>& list, std::string* error = nullptr,
                        ePathTrust trust = ePathTrust::GameData, const cLoadContext& context = {}) {
    struct cListRef : cDataFileContent {
        std::vector<T>& list;
        explicit cListRef(std::vector<T>& l) : list(l) {}
        void Content(cRecordIO& io) override { io.ChildList("records", list); }
    } ref(list);
    return LoadDataFile(gamePath, ref, error, trust, context);
}

template <class T>
bool SaveRecordListFile(std::string_view gamePath, std::vector<T>& list, std::string* error = nullptr,
                        ePathTrust trust = ePathTrust::GameData) {
    struct cListRef : cDataFileContent {
        std::vector<T>& list;
        explicit cListRef(std::vector<T>& l) : list(l) {}
        void Content(cRecordIO& io) override { io.ChildList("records", list); }
    } ref(list);
    return SaveDataFile(gamePath, ref, error, trust);
}

// Loads into a copy and keeps the copy only when the whole file was read, so
// a damaged file leaves the record as it was.
template <class T>
int LoadFileKeepOnFailure(T& record, std::string_view gamePath, ePathTrust trust = ePathTrust::GameData,
                          const cLoadContext& context = {}) {
    T copy = record;
    if (!copy.LoadFile(gamePath, trust, context)) return 0;
    record = std::move(copy);
    return 1;
}
