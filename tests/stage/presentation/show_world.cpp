/*
 * Test world wiring: the recording services log each requested wait, let onWait inspect the world,
 * then advance one wait frame for each waited frame, or nKeyFrames frames for a key wait. Tests
 * therefore see the state both as a wait begins and after it ends. Start creates h and links the
 * services to the world, so it must run before W, Hero, Run or RunAsItem are used.
 */
#include "stage/presentation/show_world.h"

#include "stage/flow/flow.h"
#include "stage/flow/script_context.h"
#include "text/sjis_text.h"

void cRecordingServices::RunWait(int kind, bool waitForKey, int count, bool noDelay) {
    vWaits.push_back({kind, waitForKey, count, noDelay});
    if (onWait) onWait();
    // A key wait ignores count and lasts nKeyFrames frames instead.
    const int frames = waitForKey ? nKeyFrames : count;
    for (int i = 0; i < frames; ++i) AdvanceWaitFrame(*pWorld);
}

// Returns false for any unlisted picture and leaves width and height untouched.
bool cRecordingServices::PictureSize(int number, int& width, int& height) {
    auto it = mapPictures.find(number);
    if (it == mapPictures.end()) return false;
    width = it->second.first;
    height = it->second.second;
    return true;
}

cShowWorld::cShowWorld() {
    stage.Hero(5, 13).Row(14, 0, 39);
    stage.Chara(12, 13);
    services.mapPictures = {{1, {64, 48}}, {2, {33, 20}}};
}

bool cShowWorld::Start() {
    h = std::make_unique<cWorldHarness>(stage.stage);
    // Picture numbers 0..3 are in the database, but mapPictures gives sizes only for pictures 1
    // and 2.
    h->db.m_Picture.resize(4);
    h->W().m_ctx.pServices = &services;
    services.pWorld = &h->W();
    return h->Start();
}

void cShowWorld::Run(const cCommandData& command, cChara* who) {
    cChara& c = who ? *who : Hero();
    cCommand cmd;
    BuildCommand(W(), c, cmd, command);
    BeginCommand(cmd);
    // Each Run gets a fresh context, unlike RunAsItem, where the commands share one.
    cScriptContext ctx(W(), c, nullptr, W().m_random);
    ctx.command = &cmd;
    ExecuteCommand(ctx);
}

void cShowWorld::RunAsItem(const std::vector<cCommandData>& commands) {
    cScriptContext ctx(W(), Hero(), nullptr, W().m_random);
    for (const cCommandData& data : commands) {
        cCommand cmd;
        BuildCommand(W(), Hero(), cmd, data);
        BeginCommand(cmd);
        ctx.command = &cmd;
        ExecuteCommand(ctx);
    }
}

std::vector<int> cShowWorld::SystemSounds() {
    std::vector<int> v;
    for (const cStageRequest& r : W().Requests().List())
        if (r.nKind == REQUEST_SYSTEM_SOUND) v.push_back(r.nA);
    return v;
}

cCommandData Message(const std::string& utf8, std::vector<int32_t> params) {
    cCommandData c = Command(CMD_MESSAGE);
    // Pads the list to the 17 message parameters, so callers may leave out any trailing ones.
    params.resize(17, 0);
    c.m_vParams = params;
    c.m_strText = Utf8ToSjis(utf8);
    return c;
}

cCommandData Picture(std::vector<int32_t> params) {
    cCommandData c = Command(CMD_PICTURE);
    params.resize(14, 0);
    c.m_vParams = params;
    return c;
}
