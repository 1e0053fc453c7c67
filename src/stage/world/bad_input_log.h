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
    BAD_COMMAND_KIND,        // a command kind with no meaning
    BAD_COMMAND_PARAM,       // a parameter outside its range
    BAD_MOVE_RECORD,         // a movement command without its movement record
    BAD_NO_HANDLER,          // a kind whose handler is not written yet
    BAD_FLOW_GROUP,          // a group number past the group tables
    BAD_FLOW_NESTING,        // flows starting each other without end
    BAD_START_TIME,          // a stage-start command that takes time
    BAD_CONDITION_VARIABLE,  // a condition naming a variable that is not there
    BAD_SCREEN_EFFECT,
};
