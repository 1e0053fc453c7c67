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

// ---- actions (action_commands.cpp, stage_commands.cpp, status_commands.cpp, warp_command.cpp) ----
void SetTarget(cScriptContext& ctx, const cSetTargetArgs& a);
void StageClear(cScriptContext& ctx, const cStageClearArgs& a);
void GameWait(cScriptContext& ctx, const cGameWaitArgs& a);
void Warp(cScriptContext& ctx);
void OperateStatus(cScriptContext& ctx, const cStatusArgs& a);
void OperateStatus2(cScriptContext& ctx, const cStatus2Args& a);
void TakeItem(cScriptContext& ctx, const cTakeItemArgs& a);
void ScreenEffect(cScriptContext& ctx, const cScreenEffectArgs& a);
void ScreenColour(cScriptContext& ctx, const cScreenColourArgs& a);
void ChangeBackground(cScriptContext& ctx, const cBackgroundArgs& a);
void PlaySoundEffect(cScriptContext& ctx, const cSoundArgs& a);
void PlayMusic(cScriptContext& ctx, const cMusicArgs& a);

// ---- shots, sword strokes and summons (shot_commands.cpp) ----
void FireShotCommand(cScriptContext& ctx);
void SwordCommand(cScriptContext& ctx);
void SummonCommand(cScriptContext& ctx);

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
