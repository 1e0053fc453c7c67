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
    BAD_SHOT_GROUP,          // a shot of a group past the group lists
    BAD_SHOT_LIST_FULL,      // more shots than the list holds
    BAD_SWORD_TYPE,          // a sword type past the database, or without frames
    BAD_ITEM_NESTING,        // items taking items without end
    BAD_SHOT_DIRECTION,      // a shot direction code with no meaning
    BAD_SUMMON_INDEX,        // a summon naming no palette entry
    BAD_STATUS_VARIABLE,     // a status command naming a variable that is not there
    BAD_STATUS_NUMBER,       // a status command naming a status that is not there
    BAD_BACKGROUND_LAYER,    // a background command naming no layer
    BAD_SCREEN_EFFECT,       // a screen effect past the database
};
