// "コードの実行": the command's program, compiled when its flow was built,
// run for the character that runs the flow.
#include "stage/code/run_code.h"
#include "stage/commands/command_families.h"
#include "stage/flow/stage_code_host.h"
#include "stage/world/stage_world.h"

void RunCodeCommand(cScriptContext& ctx) {
    cCommand& cmd = *ctx.command;
    cStageCodeHost host(ctx);
    if (cmd.m_pCode)
        RunCode(*cmd.m_pCode, host, &ctx.chara);
    else if (cmd.m_pData)
        RunCode(cmd.m_pData->m_strText, host, &ctx.chara);
}
