/*
 * Spells the stored names of the player's files: story slot names, ranking names, the replay
 * extension and the name proposed for a new replay. StoredFileNamePart drops the folder part of a
 * stage key, and both the ranking and the replay names are built from what it returns.
 */
#include "data/user/user_file_names.h"

#include "core/log.h"
#include "data/data_version.h"
#include "text/sjis_text.h"

namespace {


}  // namespace

std::string StorySlotFileName(int slot) {
    if (slot < 0 || slot >= STORY_SLOT_COUNT) return {};
    // Slot 0 gives "Story01", because the number is slot + 1, padded to two digits.
    return FormatText("%s%s.dat", "user_data\\story\\Story", FormatText("%02d", slot + 1).c_str());
}

std::string_view StoredFileNamePart(std::string_view name) {
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // A lead byte skips the byte after it, so a 0x5C in that place is not taken as a
        // separator; a lead byte at the very end counts as a single byte.
        if (IsSjisLead(c) && i + 1 < name.size()) {
            ++i;
            continue;
        }
        if (c == '\\') start = i + 1;
    }
    return name.substr(start);
}

std::string RankingFileName(int playKind, std::string_view stageKey) {
    static constexpr const char* kFolders[] = {kStoryFolder, kChallengeFolder, kFreeFolder};
    if (playKind < 0 || playKind > 2) return {};
    std::string name(StoredFileNamePart(stageKey));
    // "rkg" is appended with no dot: kind 1 and "maps\\s1.dat" give
    // "user_data\\challenge\\s1.datrkg".
    return FormatText("%s%s%s", kFolders[playKind], name.c_str(), "rkg");
}

std::string ReplayExtension() { return FormatText("rpl4_%s", FormatText("%d", DATA_VERSION).c_str()); }

std::string ProposeReplayFileName(std::string_view stageKey,
                                  const std::function<bool(const std::string&)>& exists) {
    if (stageKey.empty()) return {};
    std::string name(StoredFileNamePart(stageKey));
    // The stem ends before the last dot; a name without a dot is kept whole.
    size_t dot = name.find_last_of('.');
    std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = ReplayExtension();
    std::string candidate;
    // Tries 81 pairs, "_00" to "_88"; when every one exists, the loop ends with "_88" still in
    // `candidate`.
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            candidate = FormatText("%s_%d%d.%s", stem.c_str(), i, j, extension.c_str());
            if (!exists(std::string(kReplayFolder) + candidate)) return candidate;
        }
    }
    return candidate;
}
