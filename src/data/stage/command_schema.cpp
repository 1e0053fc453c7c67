/*
 * Builds one compile-time table of command schema rows and answers lookups into it. Each row
 * points at a constexpr array of parameter specs, and the position of a spec in that array is the
 * parameter's index in a command's list. The rows are the flow kinds 0 to 36 in number order,
 * followed by the item flow-change row. A static_assert checks this order and the parameter limit
 * when the program is built, so FlowCommandSchema can index the table directly. FindCommandSchema
 * maps item kinds onto those same flow rows.
 */
#include "data/stage/command_schema.h"

#include <array>
#include <climits>

namespace {

using T = eParamType;

// kAny and kAll are the widest int32 bounds, used as open ends of a range, so Int("x") accepts
// every int32 value.
constexpr int32_t kAny = INT32_MIN;
constexpr int32_t kAll = INT32_MAX;

// A flag's range is 0 to 1.
constexpr cParamSpec Flag(std::string_view name) { return {name, T::Flag, 0, 1}; }
// A choice runs from 0 to `last`, so Choice("facing", 5) allows six values, 0 to 5.
constexpr cParamSpec Choice(std::string_view name, int32_t last) { return {name, T::Choice, 0, last}; }
constexpr cParamSpec Int(std::string_view name, int32_t min = kAny, int32_t max = kAll) {
    return {name, T::Int, min, max};
}
// The type comes first here, but the returned spec still stores the name before the type.
constexpr cParamSpec Of(eParamType type, std::string_view name, int32_t min, int32_t max) {
    return {name, type, min, max};
}

// ---- parameters, by kind ----

constexpr cParamSpec kTurn[] = {Choice("facing", 5)};
// Executors read parameters by their index in these arrays. Inserting or reordering an entry
// shifts every later index, and the version upgrades in flow_data.cpp then touch the wrong values.
constexpr cParamSpec kJump[] = {
    Choice("heightMode", 2),
    Int("upperSpeed", 0, 9999),
    Of(T::Hbl, "height", 0, 999),
    Int("lowerSpeed", 0, 9999),
    Of(T::Hbl, "lowestHeight", 0, 999),
};
constexpr cParamSpec kFlowOperation[] = {
    Choice("operation", 5),
    Choice("scope", 2),
    Of(T::Entry, "flowId", 0, 255),
};
constexpr cParamSpec kStageClear[] = {
    Choice("next", 2),
    Of(T::Entry, "stage", 0, kAll),
    Flag("setMapPosition"),
    Of(T::Blocks, "mapX", 0, kAll),
    Of(T::Blocks, "mapY", 0, kAll),
};
constexpr cParamSpec kGameWait[] = {Of(T::Tenths, "time", 0, kAll)};
// This row has 17 parameters: fixedOnScreen is index 10, refresh is 11, useId is 12, id is 13,
// window is 14, erase is 15 and refreshInterval is 16. The message upgrades in
// cCommandData::AfterLoad write these indices.
constexpr cParamSpec kMessage[] = {
    Choice("position", 8),
    Of(T::Blocks, "blockX", kAny, kAll),
    Of(T::Blocks, "blockY", kAny, kAll),
    Of(T::Dots, "dotX", kAny, kAll),
    Of(T::Dots, "dotY", kAny, kAll),
    Flag("keepInside"),
    Choice("display", 2),
    Of(T::Tenths, "time", 0, kAll),
    Flag("wait"),
    Flag("substitute"),
    Flag("fixedOnScreen"),
    Flag("refresh"),
    Flag("useId"),
    Int("id"),
    Flag("window"),
    Flag("erase"),
    Of(T::Frames, "refreshInterval", 0, kAll),
};
constexpr cParamSpec kSetTarget[] = {
    Choice("mode", 3),
    Of(T::Entry, "group", 0, 7),
    Flag("allGroups"),
    Choice("range", 2),
    Flag("notSelf"),
    Flag("skipInvincibleShotsHit"),
    Flag("skipInvincibleShotsPass"),
    Flag("skipBlockCharas"),
    Flag("byCharaId"),
    Of(T::Entry, "charaId", 0, 99),
};
// This row has 18 parameters, which is exactly MAX_COMMAND_PARAMS. RenumberStatus reads
// destination (0), owner (3), status (4), source (6), sourceOwner (12) and sourceStatus (13).
constexpr cParamSpec kStatus[] = {
    Choice("destination", 1),
    Choice("variableList", 1),
    Of(T::Entry, "variable", 0, 255),
    Choice("owner", 2),
    Of(T::Entry, "status", 0, 14),
    Choice("operator", 6),
    Choice("source", 3),
    Int("constant"),
    Int("randomLow"),
    Int("randomHigh"),
    Choice("sourceList", 1),
    Of(T::Entry, "sourceVariable", 0, 255),
    Choice("sourceOwner", 2),
    Of(T::Entry, "sourceStatus", 0, 14),
    Flag("percentOfCurrent"),
    Choice("hpSpPercentBase", 2),
    Flag("showGauge"),
    Flag("skipInvincible"),
};
constexpr cParamSpec kStatus2[] = {Choice("owner", 2), Choice("item", 6), Int("value")};
constexpr cParamSpec kTakeItem[] = {Choice("palette", 1), Of(T::Entry, "item", 0, kAll)};
constexpr cParamSpec kGraphic[] = {Choice("sheet", 4), Of(T::Entry, "number", kAny, kAll), Int("column")};
constexpr cParamSpec kAnimeSet[] = {Of(T::Entry, "set", 0, kAll)};
constexpr cParamSpec kAnime[] = {Of(T::Entry, "anime", 0, kAll)};
constexpr cParamSpec kEffect[] = {
    Of(T::Entry, "effect", 0, kAll),
    Choice("position", 4),
    Of(T::Blocks, "blockX", kAny, kAll),
    Of(T::Blocks, "blockY", kAny, kAll),
    Of(T::Dots, "dotX", kAny, kAll),
    Of(T::Dots, "dotY", kAny, kAll),
    Of(T::Percent, "size", 0, kAll),
    Flag("wait"),
};
constexpr cParamSpec kCharaEffect[] = {Of(T::Entry, "effect", 0, kAll), Choice("runMode", 2), Flag("repeat")};
constexpr cParamSpec kScreenEffect[] = {Of(T::Entry, "effect", 0, kAll), Choice("runMode", 2), Flag("repeat")};
constexpr cParamSpec kPicture[] = {
    Of(T::Entry, "picture", 0, kAll),
    Choice("position", 4),
    Of(T::Blocks, "blockX", kAny, kAll),
    Of(T::Blocks, "blockY", kAny, kAll),
    Of(T::Dots, "dotX", kAny, kAll),
    Of(T::Dots, "dotY", kAny, kAll),
    Choice("layer", 1),
    Of(T::Percent, "size", 0, kAll),
    Choice("display", 2),
    Of(T::Tenths, "time", 0, kAll),
    Flag("wait"),
    Flag("fixedOnScreen"),
    Flag("useId"),
    Int("id"),
};
constexpr cParamSpec kScreenColour[] = {
    Int("red", 0, 255),
    Int("green", 0, 255),
    Int("blue", 0, 255),
    Int("amount"),
    Int("mode"),
    Of(T::Tenths, "time", 0, kAll),
    Int("value6"),
    Int("value7"),
};
// The layer range starts at 1, not 0.
constexpr cParamSpec kBackground[] = {Of(T::Entry, "layer", 1, kAll), Choice("show", 2)};
constexpr cParamSpec kSound[] = {Of(T::Entry, "sound", 0, kAll)};
constexpr cParamSpec kMusic[] = {Of(T::Entry, "music", 0, kAll), Flag("loop")};
constexpr cParamSpec kFlowChange[] = {Choice("mode", 2), Of(T::Entry, "flowId", 0, 255)};

using G = eCommandGroup;

// Rows without parameters get this empty span, so their ParamCount() is 0.
constexpr std::span<const cParamSpec> kNone{};

constexpr cCommandSchemaRow Flow(int kind, std::string_view name, G group, uint8_t parts,
                                 std::span<const cParamSpec> params = kNone) {
    return {COMMAND_FAMILY_FLOW, kind, name, group, parts, params};
}

// The flow kinds in number order, then the item's own kind.
constexpr std::array<cCommandSchemaRow, FLOW_COMMAND_KINDS + 1> kSchema{{
    Flow(0, "なし", G::Flow, PARTS_NONE),
    Flow(1, "ウエイト", G::Flow, PARTS_NONE),
    Flow(2, "直線移動", G::Movement, PARTS_MOVE),
    Flow(3, "地上折り返し移動", G::Movement, PARTS_MOVE),
    Flow(4, "円移動", G::Movement, PARTS_MOVE),
    Flow(5, "突撃移動", G::Movement, PARTS_MOVE),
    Flow(6, "誘導移動", G::Movement, PARTS_MOVE),
    Flow(7, "画面外回避移動", G::Movement, PARTS_MOVE),
    Flow(8, "移動の無効化", G::Movement, PARTS_NONE),
    Flow(9, "向き変更", G::Movement, PARTS_NONE, kTurn),
    Flow(10, "ジャンプ", G::Movement, PARTS_NONE, kJump),
    Flow(11, "ショット", G::Shot, PARTS_SHOT),
    Flow(12, "ソード", G::Shot, PARTS_SHOT),
    Flow(13, "ブロック召喚", G::Shot, PARTS_SHOT),
    Flow(14, "キャラ召喚", G::Shot, PARTS_SHOT),
    Flow(15, "アイテム召喚", G::Shot, PARTS_SHOT),
    Flow(16, "フローの操作", G::Flow, PARTS_NONE, kFlowOperation),
    Flow(17, "ステージクリア", G::Action, PARTS_NONE, kStageClear),
    Flow(18, "ゲームウエイト", G::Action, PARTS_NONE, kGameWait),
    Flow(19, "メッセージ", G::Message, PARTS_TEXT, kMessage),
    Flow(20, "ワープ", G::Action, PARTS_MOVE),
    Flow(21, "ターゲットの設定", G::Action, PARTS_NONE, kSetTarget),
    Flow(22, "ステータスの操作", G::Action, PARTS_NONE, kStatus),
    Flow(23, "ステータスの操作2", G::Action, PARTS_NONE, kStatus2),
    Flow(24, "アイテムの取得", G::Action, PARTS_NONE, kTakeItem),
    Flow(25, "グラフィックの変更", G::Graphic, PARTS_NONE, kGraphic),
    Flow(26, "基本アニメセットの変更", G::Graphic, PARTS_NONE, kAnimeSet),
    Flow(27, "アニメの実行", G::Graphic, PARTS_NONE, kAnime),
    Flow(28, "エフェクトの実行", G::Graphic, PARTS_NONE, kEffect),
    Flow(29, "キャラエフェクトの実行", G::Graphic, PARTS_NONE, kCharaEffect),
    Flow(30, "画面エフェクトの実行", G::Action, PARTS_NONE, kScreenEffect),
    Flow(31, "ピクチャーの表示", G::Message, PARTS_NONE, kPicture),
    Flow(32, "画面の色を変更", G::Action, PARTS_NONE, kScreenColour),
    Flow(33, "背景の変更", G::Action, PARTS_NONE, kBackground),
    Flow(34, "効果音の再生", G::Action, PARTS_NONE, kSound),
    Flow(35, "BGMの再生", G::Action, PARTS_NONE, kMusic),
    Flow(36, "コードの実行", G::Code, PARTS_TEXT),
    {COMMAND_FAMILY_ITEM, ITEM_CMD_FLOW_CHANGE, "フローの変更", G::Flow, PARTS_FLOWS, kFlowChange},
}};

// The lambda runs at compile time. A row that is out of order, or a short initializer list (whose
// value-initialized rows have kind 0), fails the build. So does any row with more than
// MAX_COMMAND_PARAMS specs.
static_assert([] {
    for (int k = 0; k < FLOW_COMMAND_KINDS; ++k)
        if (kSchema[k].nKind != k || kSchema[k].nFamily != COMMAND_FAMILY_FLOW) return false;
    for (const cCommandSchemaRow& row : kSchema)
        if (row.ParamCount() > MAX_COMMAND_PARAMS) return false;
    return true;
}());

}  // namespace

// Returns all FLOW_COMMAND_KINDS + 1 rows, with the item flow change last.
std::span<const cCommandSchemaRow> CommandSchema() { return kSchema; }

const cCommandSchemaRow* FlowCommandSchema(int flowKind) {
    // Because the static_assert guarantees that row k holds flow kind k, the index is the kind
    // itself. For example, 36 returns the last flow row, while 37 or -1 return null.
    return (flowKind >= 0 && flowKind < FLOW_COMMAND_KINDS) ? &kSchema[static_cast<size_t>(flowKind)] : nullptr;
}

// Item kind 0 finds flow row 0, and item kind 1 finds the final flow-change row. Kinds 2 to 21
// find flow kind k + 15, so item kind 2 finds flow row 17 and kind 21 finds row 36. Kind 22 and
// above, negative kinds and every other family give null.
const cCommandSchemaRow* FindCommandSchema(int family, int kind) {
    if (family == COMMAND_FAMILY_FLOW) return FlowCommandSchema(kind);
    if (family != COMMAND_FAMILY_ITEM) return nullptr;
    if (kind == 0) return FlowCommandSchema(0);
    if (kind == ITEM_CMD_FLOW_CHANGE) return &kSchema[FLOW_COMMAND_KINDS];
    if (kind >= 2 && kind < ITEM_COMMAND_KINDS) return FlowCommandSchema(kind + ITEM_KIND_OFFSET);
    return nullptr;
}
