#include "data/stage/kind_names.h"

#include <array>

namespace {

struct cKindRow {
    std::string_view name;
    int nParams;
};

// Flow commands: the editor's label and the length of the parameter list it
// writes for the kind (kinds that take their values from a cEdMove or cEdShot
// write none).
constexpr std::array<cKindRow, FLOW_COMMAND_KINDS> kFlowCommands{{
    {"なし", 0},
    {"ウエイト", 0},
    {"直線移動", 0},
    {"地上折り返し移動", 0},
    {"円移動", 0},
    {"突撃移動", 0},
    {"誘導移動", 0},
    {"画面外回避移動", 0},
    {"移動の無効化", 0},
    {"向き変更", 1},
    {"ジャンプ", 5},
    {"ショット", 0},
    {"ソード", 0},
    {"ブロック召喚", 0},
    {"キャラ召喚", 0},
    {"アイテム召喚", 0},
    {"フローの操作", 3},
    {"ステージクリア", 5},
    {"ゲームウエイト", 1},
    {"メッセージ", 17},
    {"ワープ", 0},
    {"ターゲットの設定", 10},
    {"ステータスの操作", 18},
    {"ステータスの操作2", 3},
    {"アイテムの取得", 2},
    {"グラフィックの変更", 3},
    {"基本アニメセットの変更", 1},
    {"アニメの実行", 1},
    {"エフェクトの実行", 8},
    {"キャラエフェクトの実行", 3},
    {"画面エフェクトの実行", 3},
    {"ピクチャーの表示", 14},
    {"画面の色を変更", 8},
    {"背景の変更", 2},
    {"効果音の再生", 1},
    {"BGMの再生", 2},
    {"コードの実行", 0},
}};

constexpr std::string_view kItemFlowChange = "フローの変更";
constexpr int kItemFlowChangeParams = 2;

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
    if (family == COMMAND_FAMILY_FLOW) return (kind >= 0 && kind < FLOW_COMMAND_KINDS) ? kind : -1;
    if (family == COMMAND_FAMILY_ITEM) {
        if (kind == 0) return CMD_NONE;
        if (kind >= 2 && kind < ITEM_COMMAND_KINDS) return kind + ITEM_KIND_OFFSET;
    }
    return -1;
}

int CommandParamCount(int family, int kind) {
    if (family == COMMAND_FAMILY_ITEM && kind == ITEM_CMD_FLOW_CHANGE) return kItemFlowChangeParams;
    int flowKind = FlowKindOf(family, kind);
    return flowKind < 0 ? -1 : kFlowCommands[static_cast<size_t>(flowKind)].nParams;
}

std::string_view CommandKindName(int family, int kind) {
    if (family == COMMAND_FAMILY_ITEM && kind == ITEM_CMD_FLOW_CHANGE) return kItemFlowChange;
    int flowKind = FlowKindOf(family, kind);
    return flowKind < 0 ? std::string_view{} : kFlowCommands[static_cast<size_t>(flowKind)].name;
}

std::string_view TriggerName(int trigger) {
    return (trigger >= 0 && trigger < TRIGGER_KINDS) ? kTriggers[static_cast<size_t>(trigger)] : std::string_view{};
}

std::string_view ConditionTypeName(int type) {
    return (type >= 0 && type < CONDITION_TYPES) ? kConditionTypes[static_cast<size_t>(type)] : std::string_view{};
}

std::optional<int> FindCommandKind(int family, std::string_view name) {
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
