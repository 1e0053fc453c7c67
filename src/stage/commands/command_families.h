// The handlers of each command family, as the dispatch table names them.
// A family that is not written yet has no entry here; its kinds are the
// gaps of the table.
#pragma once

#include "stage/commands/command_args.h"
#include "stage/commands/command_handler.h"

// ---- flow (flow/flow_commands.cpp) ----
void DoNothing(cScriptContext& ctx);
void FlowOperation(cScriptContext& ctx, const cFlowOperationArgs& a);
void FlowChange(cScriptContext& ctx, const cFlowChangeArgs& a);

// ---- movement (movement_*.cpp) ----
void MoveLine(cScriptContext& ctx);
void BuildMoveLine(cCommandBuild& b);
void MoveTurnAtEdge(cScriptContext& ctx);
void BuildTimeRule(cCommandBuild& b);
void MoveCircle(cScriptContext& ctx);
void BuildMoveCircle(cCommandBuild& b);
void MoveCharge(cScriptContext& ctx);
void BuildMoveCharge(cCommandBuild& b);
void MoveHoming(cScriptContext& ctx);
void BuildMoveHoming(cCommandBuild& b);
void MoveStayOnScreen(cScriptContext& ctx);
void MoveStop(cScriptContext& ctx);
void Turn(cScriptContext& ctx, const cTurnArgs& a);
void Jump(cScriptContext& ctx, const cJumpArgs& a);
void BuildJump(cCommandBuild& b);

// ---- actions (action_commands.cpp) ----
void SetTarget(cScriptContext& ctx, const cSetTargetArgs& a);

// ---- graphics (graphic_commands.cpp) ----
void ChangeGraphic(cScriptContext& ctx, const cGraphicArgs& a);
void ChangeAnimeSet(cScriptContext& ctx, const cAnimeSetArgs& a);
void PlayAnime(cScriptContext& ctx, const cAnimeArgs& a);
void RunEffect(cScriptContext& ctx, const cEffectArgs& a);
void RunCharaEffect(cScriptContext& ctx, const cCharaEffectArgs& a);

// ---- messages and pictures (message_commands.cpp) ----
void ShowMessage(cScriptContext& ctx, const cMessageArgs& a);
void ShowPicture(cScriptContext& ctx, const cPictureArgs& a);

// ---- code (code_command.cpp) ----
void RunCodeCommand(cScriptContext& ctx);
