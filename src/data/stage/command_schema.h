// The command schema: one row per command kind, with its number, its name
// as the editor shows it, the family of handlers that runs it, the record
// parts it carries and its parameters (names, meaning and ranges). The kind
// names of the JSON form, the parameter count that pads a short record,
// the check of the values and the typed decoding of the stage's command
// handlers all come from this one table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Command families of cCommandData::m_nFamily: a flow's command, or an
// item's (item kind k runs flow kind k + ITEM_KIND_OFFSET; kind 1 is the
// item's own flow change).
constexpr int COMMAND_FAMILY_FLOW = 0;
constexpr int COMMAND_FAMILY_ITEM = 1;
constexpr int FLOW_COMMAND_KINDS = 37;  // 0 .. 36
constexpr int ITEM_COMMAND_KINDS = 22;  // 0 .. 21
constexpr int ITEM_KIND_OFFSET = 15;
constexpr int ITEM_CMD_FLOW_CHANGE = 1;

// The most parameters any kind has.
constexpr int MAX_COMMAND_PARAMS = 18;

// Which family of handlers runs a kind.
enum class eCommandGroup : uint8_t {
    Flow,       // nothing, waits, flow operations, the item flow change
    Movement,   // walking, flying, turning, jumping
    Action,     // the stage, status values, targets, warps, sounds and music
    Shot,       // shots, sword strokes, summons
    Graphic,    // graphics, animations and effects
    Message,    // messages and pictures
    Code,       // code expressions
};

// What a parameter holds; the range says which values mean something.
enum class eParamType : uint8_t {
    Int,      // a number of its own
    Choice,   // one of the numbered choices min .. max
    Flag,     // 0 off, 1 on
    Tenths,   // a time in tenths of a second
    Frames,   // a time in frames
    Blocks,   // a position or distance in blocks
    Dots,     // a position or distance in dots
    Hbl,      // a distance in half blocks (16 dots)
    Percent,
    Entry,    // an entry of a database, a palette or a list (0 often none)
};

struct cParamSpec {
    std::string_view name;
    eParamType type;
    int32_t nMin;
    int32_t nMax;
};

// Record parts a kind reads besides its parameters.
enum eCommandParts : uint8_t {
    PARTS_NONE = 0,
    PARTS_MOVE = 1,    // the cEdMove
    PARTS_SHOT = 2,    // the cEdShot
    PARTS_TEXT = 4,    // the text
    PARTS_FLOWS = 8,   // the flow list
};

struct cCommandSchemaRow {
    int nFamily;
    int nKind;
    std::string_view name;
    eCommandGroup group;
    uint8_t nParts;
    std::span<const cParamSpec> params;

    constexpr int ParamCount() const { return static_cast<int>(params.size()); }
};

// Every row: the flow kinds 0 .. 36 in order, then the item flow change.
std::span<const cCommandSchemaRow> CommandSchema();
// The row that runs a command of (family, kind): an item kind k >= 2 finds
// the flow row of kind k + ITEM_KIND_OFFSET. Null for a kind without meaning.
const cCommandSchemaRow* FindCommandSchema(int family, int kind);
// The row of a flow kind (0 .. 36), or null.
const cCommandSchemaRow* FlowCommandSchema(int flowKind);
