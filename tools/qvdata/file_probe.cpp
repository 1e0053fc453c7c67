/*
 * Finds the kind of a data file from its raw bytes and loads the bytes into that kind's content
 * object. LoadAs creates a fresh content through the kind's factory and reads it with a
 * cDataReader. The reader is set up either the way the runtime reads (carriage returns removed,
 * fix-ups run) or to read the file as it stands. DetectKind takes a forced kind first and
 * otherwise scores the base name against every kind's name rule. When that does not settle it,
 * DetectKind trial-loads the bytes with LoadAs and keeps only the kinds that consume every byte.
 */
#include "file_probe.h"

#include "text/sjis_text.h"

namespace qvdata {

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // Only the text after the last '/' is kept, so "a/b/c.dat" gives "c.dat". A backslash is not
    // treated as a separator.
    return ToUtf8Lenient(slash == std::string::npos ? path : path.substr(slash + 1));
}

bool LoadAs(const cFileKind& kind, const std::vector<uint8_t>& bytes, const std::string& name, bool asRuntime,
            cLoadedFile& out, std::string& error) {
    // Resetting the output drops any content from earlier use. kind is borrowed, not owned.
    out = cLoadedFile{};
    out.kind = &kind;
    out.content = kind.create();
    out.size = bytes.size();
    cDataReader file;
    // As the game reads it (carriage returns removed, fix-ups run), or as it stands.
    cLoadContext context;
    context.bRemoveCR = asRuntime;
    file.SetContext(context);
    file.SetFixUps(asRuntime);
    bool ok = file.OpenMemory(bytes, name, out.content->HasVersionHeader()) && LoadDataContent(file, *out.content);
    // The version fields are filled in even when loading fails, but trailingBytes is set only on
    // success.
    out.hasVersion = out.content->HasVersionHeader();
    out.version = file.Version();
    if (!ok) {
        error = file.Error();
        return false;
    }
    out.trailingBytes = file.Remaining();
    return true;
}

const cFileKind* DetectKind(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& forced,
                            std::string& error) {
    std::vector<const cFileKind*> kinds = FileKinds();
    if (!forced.empty()) {
        if (const cFileKind* k = FindFileKind(forced)) return k;
        error = "unknown kind \"" + forced + "\"; `qvdata kinds` lists them";
        return nullptr;
    }
    std::string base = BaseName(path);
    // best starts at 0, so only a positive score makes a kind a candidate. A higher score discards
    // the earlier candidates and a tie adds to them. For example, scores 1, 3, 3 leave two
    // candidates.
    int best = 0;
    std::vector<const cFileKind*> byName;
    for (const cFileKind* k : kinds) {
        int score = k->matchName ? k->matchName(base) : 0;
        if (score > best) {
            best = score;
            byName.clear();
        }
        if (score > 0 && score == best) byName.push_back(k);
    }
    if (byName.size() == 1) return byName[0];

    // No name or several: the content decides among the candidates.
    const std::vector<const cFileKind*>& candidates = byName.empty() ? kinds : byName;
    std::vector<const cFileKind*> fits;
    for (const cFileKind* k : candidates) {
        cLoadedFile loaded;
        std::string why;
        // Trial loads read the file as it stands. A kind is dropped if it fails or leaves any
        // bytes unread.
        if (LoadAs(*k, bytes, path, false, loaded, why) && loaded.trailingBytes == 0) fits.push_back(k);
    }
    if (fits.size() == 1) return fits[0];
    if (fits.empty()) {
        error = "cannot tell the kind of " + path + " (no kind reads it whole); give --kind";
    } else {
        error = "the content of " + path + " fits several kinds (";
        for (size_t i = 0; i < fits.size(); ++i) error += (i ? ", " : "") + fits[i]->name;
        error += "); give --kind";
    }
    return nullptr;
}

}  // namespace qvdata
