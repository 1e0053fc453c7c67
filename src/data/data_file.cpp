/*
 * Loads and saves whole cDataFileContent objects through the record framework. A cDataReader or
 * cDataWriter is prepared for the game path, and the content's Content method runs through
 * cRecordLoader or cRecordSaver. Each failure becomes a false return, with the reason in `error`
 * and, for damage or a failed commit, a report-log line.
 */
#include "data/data_file.h"

#include <exception>

#include "core/log.h"

bool LoadDataContent(cDataReader& file, cDataFileContent& content) {
    // A reader that has already failed is not read again.
    if (file.Failed()) return false;
    try {
        cRecordLoader io(file);
        content.Content(io);
    } catch (const std::exception& e) {
        // A loader's exception becomes the reader's failure, so the caller sees one result and one
        // message.
        file.Fail(e.what());
    }
    return !file.Failed();
}

void SaveDataContent(cDataWriter& file, cDataFileContent& content) {
    cRecordSaver io(file);
    content.Content(io);
}

bool LoadDataFile(std::string_view gamePath, cDataFileContent& content, std::string* error, ePathTrust trust,
                  const cLoadContext& context) {
    cDataReader file;
    file.SetContext(context);
    bool opened;
    if (content.HasVersionHeader()) {
        opened = DataFileOpenRead(gamePath, file, trust);
    } else {
        std::string disk;
        // Files without a version header are opened straight from disk once the path is resolved;
        // an empty path is resolved as the name "err".
        opened = ResolveGamePath(gamePath.empty() ? std::string_view("err") : gamePath, disk, trust) &&
                 file.OpenDisk(disk, false);
    }
    if (!opened) {
        // The reader's own error is preferred; without one the path is reported as refused.
        if (error) *error = file.Error().empty() ? std::string(gamePath) + ": the name is refused" : file.Error();
        return false;
    }
    if (!LoadDataContent(file, content)) {
        ReportLog("%s", file.Error().c_str());
        if (error) *error = file.Error();
        return false;
    }
    return true;
}

bool SaveDataFile(std::string_view gamePath, cDataFileContent& content, std::string* error, ePathTrust trust,
                  const cLoadRules& rules) {
    cDataWriter file(content.HasVersionHeader());
    file.SetRules(rules);
    std::string disk;
    // The path is checked before the content is serialised, so a refused name costs no work.
    if (!ResolveGamePath(gamePath.empty() ? std::string_view("err") : gamePath, disk, trust)) {
        if (error) *error = std::string(gamePath) + ": the name is refused";
        return false;
    }
    SaveDataContent(file, content);
    std::string why;
    if (!file.Commit(disk, &why)) {
        ReportLog("%s", why.c_str());
        if (error) *error = why;
        return false;
    }
    return true;
}
