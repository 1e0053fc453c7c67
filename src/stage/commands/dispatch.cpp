// The dispatch table: every command kind of the schema, in schema order,
// with the handler that runs it. The families register here by naming
// their handler (command_families.h); a test checks that no kind is left
// without one.
#include "data/stage/kind_names.h"
#include "stage/commands/command_families.h"

namespace {

// Each (Args, F) instantiation adapts a typed handler to the plain run pointer, decoding the
// command's parameters again on every run.
template <class Args, void (*F)(cScriptContext&, const Args&)>
void RunWithArgs(cScriptContext& ctx) {
    F(ctx, DecodeArgs<Args>(*ctx.command));
}

// A kind whose handler reads parameters.
template <class Args, void (*F)(cScriptContext&, const Args&)>
constexpr cCommandHandler Takes(int kind, eSoundRule sound = eSoundRule::AtStart,
                                void (*build)(cCommandBuild&) = nullptr) {
    // nArgBytes is the struct's size: cJumpArgs, with five int32 members, gives 20.
    return {COMMAND_FAMILY_FLOW, kind, &RunWithArgs<Args, F>, build, static_cast<int>(sizeof(Args)), sound};
}

// A kind without parameters.
constexpr cCommandHandler Runs(int kind, void (*run)(cScriptContext&), void (*build)(cCommandBuild&) = nullptr,
                               eSoundRule sound = eSoundRule::AtStart) {
    return {COMMAND_FAMILY_FLOW, kind, run, build, 0, sound};
}

// Re-tags an entry made by Takes or Runs as the item family. The kind given to Takes is
// overwritten.
constexpr cCommandHandler ItemKind(int kind, cCommandHandler h) {
    h.nFamily = COMMAND_FAMILY_ITEM;
    h.nKind = kind;
    return h;
}

using S = eSoundRule;

// Entry k must hold flow kind k, and item entries follow the flow ones. In Runs the build step
// comes before the sound rule, so entries that change only the sound pass nullptr for build.
// Several kinds may share one handler, as the three summon kinds do.
constexpr cCommandHandler kHandlers[] = {
    Runs(CMD_NONE, DoNothing),
    Runs(CMD_WAIT, DoNothing),
    Runs(CMD_MOVE_LINE, MoveLine, BuildMoveLine),
    Runs(CMD_MOVE_TURN_AT_EDGE, MoveTurnAtEdge, BuildTimeRule),
    Runs(CMD_MOVE_CIRCLE, MoveCircle, BuildMoveCircle),
    Runs(CMD_MOVE_CHARGE, MoveCharge, BuildMoveCharge),
    Runs(CMD_MOVE_HOMING, MoveHoming, BuildMoveHoming),
    Runs(CMD_MOVE_STAY_ON_SCREEN, MoveStayOnScreen, BuildTimeRule),
    Runs(CMD_MOVE_STOP, MoveStop),
    Takes<cTurnArgs, Turn>(CMD_TURN, S::WhenActed),
    Takes<cJumpArgs, Jump>(CMD_JUMP, S::WhenActed, BuildJump),
    Runs(CMD_SHOT, FireShotCommand, nullptr, S::WhenActed),
    Runs(CMD_SWORD, SwordCommand),
    Runs(CMD_SUMMON_BLOCK, SummonCommand, nullptr, S::WhenActed),
    Runs(CMD_SUMMON_CHARA, SummonCommand, nullptr, S::WhenActed),
    Runs(CMD_SUMMON_ITEM, SummonCommand, nullptr, S::WhenActed),
    Takes<cFlowOperationArgs, FlowOperation>(CMD_FLOW_OPERATION),
    Takes<cStageClearArgs, StageClear>(CMD_STAGE_CLEAR),
    Takes<cGameWaitArgs, GameWait>(CMD_GAME_WAIT),
    Takes<cMessageArgs, ShowMessage>(CMD_MESSAGE),
    Runs(CMD_WARP, Warp),
    Takes<cSetTargetArgs, SetTarget>(CMD_SET_TARGET),
    Takes<cStatusArgs, OperateStatus>(CMD_STATUS),
    Takes<cStatus2Args, OperateStatus2>(CMD_STATUS2),
    Takes<cTakeItemArgs, TakeItem>(CMD_TAKE_ITEM),
    Takes<cGraphicArgs, ChangeGraphic>(CMD_GRAPHIC),
    Takes<cAnimeSetArgs, ChangeAnimeSet>(CMD_ANIME_SET),
    Takes<cAnimeArgs, PlayAnime>(CMD_ANIME),
    Takes<cEffectArgs, RunEffect>(CMD_EFFECT),
    Takes<cCharaEffectArgs, RunCharaEffect>(CMD_CHARA_EFFECT),
    Takes<cScreenEffectArgs, ScreenEffect>(CMD_SCREEN_EFFECT),
    Takes<cPictureArgs, ShowPicture>(CMD_PICTURE),
    Takes<cScreenColourArgs, ScreenColour>(CMD_SCREEN_COLOUR),
    Takes<cBackgroundArgs, ChangeBackground>(CMD_BACKGROUND),
    Takes<cSoundArgs, PlaySoundEffect>(CMD_SOUND),
    Takes<cMusicArgs, PlayMusic>(CMD_BGM),
    Runs(CMD_CODE, RunCodeCommand),
    ItemKind(ITEM_CMD_FLOW_CHANGE, Takes<cFlowChangeArgs, FlowChange>(0)),
};

// The count is the flow kinds plus the single item entry, so a new item kind changes it.
static_assert(std::size(kHandlers) == FLOW_COMMAND_KINDS + 1, "one entry per row of the command schema");
// Evaluated at compile time, this checks that each flow entry's kind equals its index.
// FindCommandHandler's index mapping rests on that.
static_assert([] {
    for (int k = 0; k < FLOW_COMMAND_KINDS; ++k)
        if (kHandlers[k].nKind != k || kHandlers[k].nFamily != COMMAND_FAMILY_FLOW) return false;
    return true;
}(), "the entries follow the schema's order");

}  // namespace

std::span<const cCommandHandler> CommandHandlers() { return kHandlers; }

const cCommandHandler* FindCommandHandler(int family, int kind) {
    const cCommandSchemaRow* row = FindCommandSchema(family, kind);
    if (!row) return nullptr;
    // The row's position in the schema picks the table entry. This holds only while schema rows
    // and table entries share one order. Unknown pairs and positions past the table give null.
    const size_t index = static_cast<size_t>(row - CommandSchema().data());
    return index < std::size(kHandlers) ? &kHandlers[index] : nullptr;
}
