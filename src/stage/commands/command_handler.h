// One entry of the dispatch table: the handler that runs a command kind, the
// step that computes its values when a flow is built, and when the runner
// plays the command's sound. Handlers get the script context and the
// command's parameters decoded into the kind's argument struct
// (command_args.h); none of them reads the raw parameter list.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>

#include "data/stage/command_schema.h"
#include "stage/flow/flow.h"
#include "stage/flow/script_context.h"

class cStageWorld;
class cChara;
class cCommandData;

// When the runner plays a command's sound (the command record's sound field).
enum class eSoundRule : uint8_t {
    AtStart,     // on its first execution, when the character is on screen (or the switch is off)
    WhenActed,   // when the handler reports that the kind acted, with the on-screen switch
    Never,       // the kind plays sounds of its own
};

// What a build step gets: the command being built, its record, the
// character and its facing at this moment.
struct cCommandBuild {
    cStageWorld& world;
    cChara& chara;
    cCommand& command;
    const cCommandData& data;
    int nFacing;  // 0 left, 1 right
};

struct cCommandHandler {
    int nFamily = COMMAND_FAMILY_FLOW;
    int nKind = 0;
    void (*run)(cScriptContext& ctx) = nullptr;  // null: no handler yet (the command only waits its time)
    void (*build)(cCommandBuild& b) = nullptr;   // null: nothing to compute
    int nArgBytes = 0;                           // size of the argument struct the handler takes
    eSoundRule sound = eSoundRule::AtStart;
};

// Parameters as the kind's argument struct: its int32 members in parameter
// order, zero where the list is shorter.
template <class Args>
Args DecodeArgs(std::span<const int32_t> params) {
    static_assert(std::is_trivially_copyable_v<Args> && sizeof(Args) % sizeof(int32_t) == 0);
    static_assert(sizeof(Args) <= MAX_COMMAND_PARAMS * sizeof(int32_t));
    std::array<int32_t, sizeof(Args) / sizeof(int32_t)> raw{};
    for (size_t i = 0; i < raw.size() && i < params.size(); ++i) raw[i] = params[i];
    return std::bit_cast<Args>(raw);
}

template <class Args>
Args DecodeArgs(const cCommand& command) {
    return DecodeArgs<Args>(std::span<const int32_t>(command.m_anParams));
}

// The dispatch table, one entry per kind of the command schema, in schema order.
std::span<const cCommandHandler> CommandHandlers();
// The entry that runs a command of (family, kind), or null for a kind without meaning.
const cCommandHandler* FindCommandHandler(int family, int kind);
