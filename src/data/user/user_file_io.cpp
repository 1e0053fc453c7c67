#include "data/user/user_file_io.h"

#include <sys/stat.h>

#include <cerrno>
#include <exception>

#include "core/log.h"
#include "data/game_path.h"
#include "data/user/atomic_save.h"

eUserFileLoad LoadUserFile(std::string_view gamePath, cDataFileContent& content, ePathTrust trust,
                           const cLoadContext& context) {
    std::string disk;
    if (!ResolveGamePath(gamePath, disk, trust)) {
        ReportLog("%.*s: the name is refused", static_cast<int>(gamePath.size()), gamePath.data());
        return eUserFileLoad::Missing;
    }
    struct stat st;
    if (::stat(disk.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return eUserFileLoad::Missing;
    cDataReader file;
    file.SetContext(context);
    bool ok = file.OpenDisk(disk, content.HasVersionHeader());
    // No writer ever wrote version 0: it is what a file that was never
    // filled in (a crash before the data reached the disk) holds.
    if (ok && content.HasVersionHeader() && file.Version() == 0) {
        file.Fail("the version word is 0");
        ok = false;
    }
    ok = ok && LoadDataContent(file, content);
    // The content is all a writer puts in these files; more bytes mean the
    // counts that were read are not the ones that were written.
    if (ok && content.HasVersionHeader() && file.Remaining() != 0) {
        file.Fail(FormatText("%zu bytes follow the content", file.Remaining()));
        ok = false;
    }
    if (ok) return eUserFileLoad::Loaded;
    ReportLog("%s (the file is left as it is and not used)", file.Error().c_str());
    return eUserFileLoad::Damaged;
}

std::string UserFileBytes(cDataFileContent& content, const cLoadRules& rules) {
    cDataWriter writer(content.HasVersionHeader());
    writer.SetRules(rules);
    SaveDataContent(writer, content);
    const auto& bytes = writer.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

bool SaveUserFile(std::string_view gamePath, cDataFileContent& content, ePathTrust trust, const cLoadRules& rules) {
    std::string disk;
    if (!ResolveGamePath(gamePath, disk, trust)) {
        ReportLog("%.*s: the name is refused", static_cast<int>(gamePath.size()), gamePath.data());
        return false;
    }
    std::string bytes;
    try {
        bytes = UserFileBytes(content, rules);
    } catch (const std::exception& e) {
        ReportLog("%s: not saved (%s)", disk.c_str(), e.what());
        return false;
    }
    std::string error;
    if (!SaveFileAtomically(disk, bytes, &error)) {
        ReportLog("%s: not saved (%s)", disk.c_str(), error.c_str());
        return false;
    }
    return true;
}
