// Loading and saving the player's files. A load never half-changes what it
// loads into and never writes anything; a save never leaves a broken file
// where the player's last good one was.
#pragma once

#include <string>
#include <string_view>

#include "data/data_file.h"
#include "data/record_io.h"

enum class eUserFileLoad {
    Loaded,   // the file was read whole
    Missing,  // no such file: the defaults stand (a first start, an empty slot)
    Damaged,  // the file is there but cannot be read or holds garbage: the
              // defaults stand, one line went to the report log, and the file
              // is left alone so that nothing the player had is lost
};

// Loads a file of the player (its content is declared like a tail) into
// `content`, which the caller made fresh. On Missing or Damaged, `content`
// may hold part of the file: throw it away.
eUserFileLoad LoadUserFile(std::string_view gamePath, cDataFileContent& content,
                           ePathTrust trust = ePathTrust::GameData, const cLoadContext& context = {});

// Writes `content` at the current save version to the file through a
// temporary file and a rename. False (with one report-log line) when it cannot
// be written; the previous file stays as it was.
bool SaveUserFile(std::string_view gamePath, cDataFileContent& content, ePathTrust trust = ePathTrust::GameData,
                  const cLoadRules& rules = {});

// The bytes a save would write (tools, tests).
std::string UserFileBytes(cDataFileContent& content, const cLoadRules& rules = {});

// One record as a whole file ("user_data\\Option.dat"): loads into a fresh
// record and keeps it only when the file was read whole; otherwise `record`
// becomes a new record of its class (its defaults).
template <class T>
eUserFileLoad LoadUserRecord(std::string_view gamePath, T& record) {
    cRecordFile<T> file;
    eUserFileLoad result = LoadUserFile(gamePath, file);
    record = result == eUserFileLoad::Loaded ? std::move(file.record) : T{};
    return result;
}

// Saves `record` itself (its BeforeSave fix-ups stay in it).
template <class T>
bool SaveUserRecord(std::string_view gamePath, T& record) {
    struct cRef : cDataFileContent {
        T& record;
        explicit cRef(T& r) : record(r) {}
        void Content(cRecordIO& io) override { io.SingleChild("record", record); }
    } file(record);
    return SaveUserFile(gamePath, file);
}
