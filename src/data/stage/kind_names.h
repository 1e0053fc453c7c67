// Names of the kinds that behaviour records store as bare numbers: flow
// commands and item commands (from the command schema), triggers and
// condition types. The names are the
// editor's own labels (UTF-8 here; the game files never store them), so that
// the JSON form and hand-written stages can say "ジャンプ" instead of 10.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/stage/command_schema.h"

constexpr int TRIGGER_KINDS = 20;       // 0 .. 19
constexpr int CONDITION_TYPES = 8;      // 0 .. 7

// Some kind numbers the loaders and the behaviour layer name directly.
enum eCommandKind : int {
    CMD_NONE = 0,
    CMD_WAIT = 1,
    CMD_MOVE_LINE = 2,
    CMD_MOVE_TURN_AT_EDGE = 3,
    CMD_MOVE_CIRCLE = 4,
    CMD_MOVE_CHARGE = 5,
    CMD_MOVE_HOMING = 6,
    CMD_MOVE_STAY_ON_SCREEN = 7,
    CMD_MOVE_STOP = 8,
    CMD_TURN = 9,
    CMD_JUMP = 10,
    CMD_SHOT = 11,
    CMD_SWORD = 12,
    CMD_SUMMON_BLOCK = 13,
    CMD_SUMMON_CHARA = 14,
    CMD_SUMMON_ITEM = 15,
    CMD_FLOW_OPERATION = 16,
    CMD_STAGE_CLEAR = 17,
    CMD_GAME_WAIT = 18,
    CMD_MESSAGE = 19,
    CMD_WARP = 20,
    CMD_SET_TARGET = 21,
    CMD_STATUS = 22,
    CMD_STATUS2 = 23,
    CMD_TAKE_ITEM = 24,
    CMD_GRAPHIC = 25,
    CMD_ANIME_SET = 26,
    CMD_ANIME = 27,
    CMD_EFFECT = 28,
    CMD_CHARA_EFFECT = 29,
    CMD_SCREEN_EFFECT = 30,
    CMD_PICTURE = 31,
    CMD_SCREEN_COLOUR = 32,
    CMD_BACKGROUND = 33,
    CMD_SOUND = 34,
    CMD_BGM = 35,
    CMD_CODE = 36,
};

// Trigger numbers of cFlowData::m_nTrigger.
enum eTrigger : int {
    TRIGGER_ALWAYS = 0,
    TRIGGER_DAMAGE = 1,
    TRIGGER_IMPACT = 2,
    TRIGGER_DEATH = 3,
    TRIGGER_CHARA = 4,
    TRIGGER_BLOCK_CHARA = 5,
    TRIGGER_ON_BLOCK_CHARA = 6,
    TRIGGER_SHOT = 7,
    TRIGGER_ITEM = 8,
    TRIGGER_BLOCK = 9,
    TRIGGER_BLOCK_SIDE = 10,
    TRIGGER_BLOCK_LEFT = 11,
    TRIGGER_BLOCK_RIGHT = 12,
    TRIGGER_BLOCK_VERTICAL = 13,
    TRIGGER_BLOCK_UP = 14,
    TRIGGER_BLOCK_DOWN = 15,
    TRIGGER_RIDDEN_BY_HERO = 16,
    TRIGGER_RIDDEN = 17,
    TRIGGER_STAGE_START = 18,
    TRIGGER_FLOW_OPERATION = 19,
    TRIGGER_COUNT = TRIGGER_KINDS,
};

// The flow-command kind that a command of (family, kind) runs, or -1 for the
// item flow change and for kinds no command has.
int FlowKindOf(int family, int kind);

// Parameter count the editor writes for a kind (the command schema's); a
// loaded command with fewer parameters is padded to it. -1 for an unknown
// family or kind.
int CommandParamCount(int family, int kind);

// Name of a kind; "" for a number that names none.
std::string_view CommandKindName(int family, int kind);
std::string_view TriggerName(int trigger);
std::string_view ConditionTypeName(int type);

// The number of a name (exact match), or none.
std::optional<int> FindCommandKind(int family, std::string_view name);
std::optional<int> FindTrigger(std::string_view name);
std::optional<int> FindConditionType(std::string_view name);
