/*
 * Writes the stage's members of the state file through cJsonOut, a writer that tracks whether a
 * comma is due before the next thing it appends. Each member is a Key call followed by one value
 * call; Open and Close nest objects and arrays. Chara writes one character, with its shown
 * animation and running flows. StageStateJsonMembers writes the counters, the stage variables, the
 * hero, every character not gone and the presentation object, with no outer braces.
 */
#include "stage/inspect/state_json.h"

#include <cmath>
#include <cstdio>

#include "data/user/play_data.h"
#include "stage/inspect/presentation_json.h"
#include "stage/world/stage_world.h"

namespace {

// m_bFirst means nothing precedes in the current object or array, so no comma; m_bValue means a
// key was just written, so the value after it takes no comma.
class cJsonOut {
public:
    std::string s;

    void Key(const char* k) {
        Comma();
        s += '"';
        s += k;
        s += "\":";
        m_bFirst = true;  // the value follows without a comma
        m_bValue = true;
    }
    void Int(long long v) {
        Comma();
        s += std::to_string(v);
    }
    void Real(double v) {
        Comma();
        char b[40];
        // Shortest text that reads back to the same double.
        std::snprintf(b, sizeof b, "%.17g", v);
        // Infinity and NaN have no JSON spelling, so they are written as null instead of the
        // printf text.
        if (!std::isfinite(v)) std::snprintf(b, sizeof b, "null");
        s += b;
    }
    // Only quote and backslash are escaped; every other byte is copied unchanged.
    void Str(const std::string& v) {
        Comma();
        s += '"';
        for (char c : v) {
            if (c == '"' || c == '\\') s += '\\';
            s += c;
        }
        s += '"';
    }
    void Open(char c) {
        Comma();
        s += c;
        m_bFirst = true;
    }
    // A closing bracket never takes a comma; clearing m_bFirst makes the next sibling get one.
    void Close(char c) {
        s += c;
        m_bFirst = false;
    }

private:
    // Trace: Key("a") sets m_bValue; Int(1) clears it and writes no comma; the next Key finds
    // m_bFirst false and writes ",". The writer starts with m_bFirst true, so the first top-level
    // key gets no comma.
    void Comma() {
        if (m_bValue) {
            m_bValue = false;
            m_bFirst = false;
            return;
        }
        if (!m_bFirst) s += ',';
        m_bFirst = false;
    }
    bool m_bFirst = true;
    bool m_bValue = false;
};

void Chara(cJsonOut& j, const cChara& c) {
    j.Open('{');
    j.Key("serial"); j.Int(c.m_nSerial);
    j.Key("kind"); j.Str(c.IsHero() ? "hero" : (c.m_bBlockChara ? "block character" : "character"));
    int data = -1;
    // Only non-hero characters have a data record index; the hero reports -1.
    if (!c.IsHero()) data = static_cast<const cStageChara&>(c).m_data.m_nInheritIndex;
    j.Key("data"); j.Int(data);
    j.Key("x"); j.Real(c.m_dX);
    j.Key("y"); j.Real(c.m_dY);
    j.Key("w"); j.Int(c.m_nWidth);
    j.Key("h"); j.Int(c.m_nHeight);
    j.Key("vx"); j.Real(c.m_dVX);
    j.Key("vy"); j.Real(c.m_dVY);
    j.Key("ax"); j.Real(c.m_dAX);
    j.Key("ay"); j.Real(c.m_dAY);
    j.Key("kx"); j.Real(c.m_dKX);
    j.Key("ky"); j.Real(c.m_dKY);
    j.Key("hp"); j.Int(c.m_status.nHP);
    j.Key("sp"); j.Int(c.m_status.nSP);
    j.Key("dir"); j.Int(c.m_status.nFacing);
    j.Key("flying"); j.Int(c.m_bFlying);
    j.Key("alive"); j.Int(c.Alive() ? 1 : 0);
    // The hero is always reported awake.
    j.Key("awake"); j.Int(c.IsHero() ? 1 : c.m_bAwake);
    // The serial of the ridden character, or 0 when not riding.
    j.Key("riding"); j.Int(c.m_bRiding ? c.m_nRideSerial : 0);
    // Contact sides as letters in the fixed order L, R, U, D: touching left and below gives "LD",
    // no contact an empty string.
    std::string contacts;
    if (c.m_bHitL) contacts += 'L';
    if (c.m_bHitR) contacts += 'R';
    if (c.m_bHitU) contacts += 'U';
    if (c.m_bHitD) contacts += 'D';
    j.Key("contacts"); j.Str(contacts);
    j.Key("air"); j.Int(c.m_nAir);
    j.Key("anime");
    j.Open('{');
    const int chosen = c.m_anime.ChosenExtra();
    // The extra player that ChosenExtra picks is reported when one is chosen, otherwise the base
    // player.
    const cSchedulePlayer& p = chosen >= 0 ? c.m_anime.m_vExtra[static_cast<size_t>(chosen)].player : c.m_anime.m_base;
    j.Key("number"); j.Int(p.Schedule());
    j.Key("frame"); j.Int(p.Entry());
    j.Key("value"); j.Int(c.m_anime.ShownValue());
    j.Close('}');
    // The flows that run, by list index, with the command each has reached.
    j.Key("flows");
    j.Open('[');
    for (const cFlow& f : c.m_flows.vFlows) {
        if (!f.m_bRunning) continue;
        j.Open('{');
        j.Key("index"); j.Int(f.m_nIndex);
        j.Key("id"); j.Int(f.Id());
        j.Key("trigger"); j.Int(f.Trigger());
        j.Key("current"); j.Int(f.m_nCurrent);
        j.Key("paused"); j.Int(f.m_bPaused);
        j.Close('}');
    }
    j.Close(']');
    j.Close('}');
}

}  // namespace

std::string StageStateJsonMembers(const cStageWorld& w) {
    cJsonOut j;
    const cPlayData* play = w.m_ctx.pPlayData;
    j.Key("substeps"); j.Int(w.m_physics.nSubsteps);
    j.Key("time_left"); j.Int(w.m_nTimeLeft);
    j.Key("play_frames"); j.Int(w.m_nPlayFrames);
    // Without a play record, score and lives are written as 0.
    j.Key("score"); j.Int(play ? play->m_nStageScore : 0);
    j.Key("lives"); j.Int(play ? play->m_nLives : 0);
    j.Key("end_request"); j.Int(w.m_nEndRequest);
    j.Key("seed"); j.Int(w.m_nSeed);
    j.Key("vars");
    j.Open('[');
    for (int32_t v : w.m_vStageVars) j.Int(v);
    j.Close(']');
    j.Key("hero");
    // Without a hero, "hero" is an empty string, not an object.
    if (const cHero* h = w.Hero())
        Chara(j, *h);
    else
        j.Str("");
    j.Key("charas");
    j.Open('[');
    // Gone characters are skipped, so a position in this array need not equal the index in
    // m_charas.
    for (size_t i = 0; i < w.m_charas.Size(); ++i)
        if (!w.m_charas[i].m_bGone) Chara(j, w.m_charas[i]);
    j.Close(']');
    // Appended past the writer, so the comma is written here by hand; the charas member always
    // precedes it.
    j.s += ",\"presentation\":" + PresentationJson(w);
    return j.s;
}
