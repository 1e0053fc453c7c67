// One log line per cause of bad stage data (a reference past its list, a
// setting out of range), however often the data is met.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class cBadInputLog {
public:
    // True (and the cause remembered) the first time `cause` meets `value`.
    bool First(int cause, long long value) {
        for (const auto& c : m_vSeen)
            if (c.first == cause && c.second == value) return false;
        m_vSeen.emplace_back(cause, value);
        return true;
    }
    void Clear() { m_vSeen.clear(); }

private:
    std::vector<std::pair<int, long long>> m_vSeen;
};

enum eBadInput {
    BAD_ANIME_SET = 1,
    BAD_ANIME,
    BAD_EFFECT,
    BAD_CHARA_EFFECT,
    BAD_CARRIED_ITEM,
    BAD_CHARA_INDEX,
    BAD_BLOCK_INDEX,
    BAD_SCREEN_EFFECT,
};
