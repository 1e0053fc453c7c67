#include "stage/anim/windup.h"

#include <algorithm>

#include "data/database.h"

namespace {
constexpr int kJumpCommand = 10;
constexpr int kSwordCommand = 12;
}  // namespace

int WindUpLead(const cDatabase& db, int anime) {
    if (anime < 0 || anime >= db.AnimeCount()) return 0;
    long long frames = 0;
    for (const cAnimeFrameData& f : db.m_Anime[static_cast<size_t>(anime)].m_Frames) {
        if (f.m_nFlag != 0) break;
        frames += static_cast<long long>(f.m_nTime) * 6;
    }
    return static_cast<int>(std::clamp<long long>(frames, 0, 1 << 30));
}

std::vector<cWindUpEntry> BuildWindUpSchedule(const std::vector<cWindUpCommand>& commands, int substeps,
                                              const cDatabase& db) {
    std::vector<cWindUpEntry> out;
    const long long n = std::max(1, substeps);
    for (size_t j = 0; j < commands.size(); ++j) {
        const cWindUpCommand& c = commands[j];
        if (c.nWindUp == 0) continue;
        const long long lead = WindUpLead(db, c.nWindUp);
        long long start = 0;  // sub-step at which command j starts
        for (size_t i = 0; i < j; ++i)
            if (!commands[i].bParallel) start += commands[i].nTime;
        // Walk back over the earlier commands until their time covers the lead.
        long long remainder = lead * n;
        for (size_t i = j; i-- > 0;) {
            if (commands[i].bParallel) continue;
            remainder -= commands[i].nTime;
            if (remainder < 1) break;
        }
        cWindUpEntry e;
        e.nAnime = c.nWindUp;
        e.nCommandFrames = static_cast<int>(std::clamp<long long>(c.nTime / n, 0, 1 << 30));
        e.bStretch = (c.nKind == kJumpCommand || c.nKind == kSwordCommand) ? 0 : 1;
        if (remainder < 1) {
            e.nStart = static_cast<int>(start - lead * n);
            e.nLead = static_cast<int>(lead);
            e.nSkip = 0;
        } else {
            // The commands before it are too short: the animation starts with
            // the flow, its beginning cut by the lead they do not cover.
            const long long covered = std::min(lead, (lead * n - remainder) / n);
            e.nStart = 0;
            e.nLead = static_cast<int>(covered);
            e.nSkip = static_cast<int>(lead - covered);
        }
        out.push_back(e);
    }
    return out;
}
