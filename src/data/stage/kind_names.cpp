/*
 * Maps kind numbers to editor labels and back. Command names come from the command schema; trigger
 * and condition-type names come from the two local tables, whose positions are the stored numbers.
 */
#include "data/stage/kind_names.h"

#include <array>

namespace {

// The position of each entry is its trigger number (eTrigger), so an entry cannot be reordered or
// inserted without renumbering the stored flows.
constexpr std::array<std::string_view, TRIGGER_KINDS> kTriggers{{
    "常時",
    "ダメージを受けた時",
    "衝撃を受けた時",
    "死亡した時",
    "キャラに当たった時",
    "ブロックキャラに当たった時",
    "ブロックキャラに乗っている時",
    "ショットに当たった時",
    "アイテムに当たった時",
    "ブロックに当たった時",
    "自分の左右にブロックが当たった時",
    "自分の左にブロックが当たった時",
    "自分の右にブロックが当たった時",
    "自分の上下にブロックが当たった時",
    "自分の上にブロックが当たった時",
    "自分の下にブロックが当たった時",
    "主人公に乗られている時",
    "キャラに乗られている時",
    "ステージ開始前",
    "なし（フローの操作コマンドで実行）",
}};

constexpr std::array<std::string_view, CONDITION_TYPES> kConditionTypes{{
    "なし",
    "コモン変数条件",
    "ステージ変数条件",
    "キャラ変数条件",
    "ステータス条件",
    "ステータス条件2",
    "ステータス条件3",
    "距離条件",
}};

}  // namespace

int FlowKindOf(int family, int kind) {
    // Flow commands keep their own number when it is in range.
    if (family == COMMAND_FAMILY_FLOW) return (kind >= 0 && kind < FLOW_COMMAND_KINDS) ? kind : -1;
    if (family == COMMAND_FAMILY_ITEM) {
        // Item kind 0 is the empty command. Kind 1 falls through to -1, and kinds from 2 upward
        // are shifted by ITEM_KIND_OFFSET into the flow numbering.
        if (kind == 0) return CMD_NONE;
        if (kind >= 2 && kind < ITEM_COMMAND_KINDS) return kind + ITEM_KIND_OFFSET;
    }
    return -1;
}

// -1 means the schema has no row for the pair, so callers must not treat it as a length.
int CommandParamCount(int family, int kind) {
    const cCommandSchemaRow* row = FindCommandSchema(family, kind);
    return row ? row->ParamCount() : -1;
}

std::string_view CommandKindName(int family, int kind) {
    const cCommandSchemaRow* row = FindCommandSchema(family, kind);
    return row ? row->name : std::string_view{};
}

std::string_view TriggerName(int trigger) {
    return (trigger >= 0 && trigger < TRIGGER_KINDS) ? kTriggers[static_cast<size_t>(trigger)] : std::string_view{};
}

std::string_view ConditionTypeName(int type) {
    return (type >= 0 && type < CONDITION_TYPES) ? kConditionTypes[static_cast<size_t>(type)] : std::string_view{};
}

std::optional<int> FindCommandKind(int family, std::string_view name) {
    // This is a linear search with an exact comparison, so the first kind whose name matches is
    // the one returned. Any other family returns none before the loop runs.
    int count = family == COMMAND_FAMILY_ITEM ? ITEM_COMMAND_KINDS : FLOW_COMMAND_KINDS;
    if (family != COMMAND_FAMILY_FLOW && family != COMMAND_FAMILY_ITEM) return std::nullopt;
    for (int k = 0; k < count; ++k)
        if (CommandKindName(family, k) == name) return k;
    return std::nullopt;
}

std::optional<int> FindTrigger(std::string_view name) {
    for (int k = 0; k < TRIGGER_KINDS; ++k)
        if (kTriggers[static_cast<size_t>(k)] == name) return k;
    return std::nullopt;
}

std::optional<int> FindConditionType(std::string_view name) {
    for (int k = 0; k < CONDITION_TYPES; ++k)
        if (kConditionTypes[static_cast<size_t>(k)] == name) return k;
    return std::nullopt;
}
