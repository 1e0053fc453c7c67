/*
 * Builds the presentation's JSON object by hand from the world's tint, display items, pictures and
 * running effects. Each member goes through the small Int helper, which writes a comma-led key and
 * an integer; the one text member goes through AppendJsonString. Within each array the first
 * element opens with "{" and every later one with ",{", so no separating comma is ever missing or
 * doubled.
 */
#include "stage/inspect/presentation_json.h"

#include "stage/world/stage_world.h"
#include "text/json_string.h"

namespace {

// Writes `,"key":v`; pass comma=false for the first member of an object, which must not be
// preceded by a comma. Flags such as m_bActive arrive as integers 0 or 1.
void Int(std::string& s, const char* key, long long v, bool comma = true) {
    if (comma) s += ',';
    s += '"';
    s += key;
    s += "\":";
    s += std::to_string(v);
}

}  // namespace

std::string PresentationJson(const cStageWorld& w) {
    const cStagePresentation& p = w.m_present;
    std::string s = "{\"tint\":{";
    Int(s, "active", p.tint.m_bActive, false);
    Int(s, "look", p.tint.m_nLook);
    Int(s, "level", p.tint.m_nLookLevel);
    Int(s, "red", p.tint.m_nLookRed);
    Int(s, "green", p.tint.m_nLookGreen);
    Int(s, "blue", p.tint.m_nLookBlue);
    s += "},\"display\":[";
    for (size_t i = 0; i < p.vDisplay.size(); ++i) {
        const cDisplayItem& m = p.vDisplay[i];
        s += i ? ",{" : "{";
        Int(s, "serial", m.nSerial, false);
        Int(s, "type", m.nType);
        s += ",\"text\":";
        AppendJsonString(s, m.strText);
        Int(s, "x", m.nScreenX);
        Int(s, "y", m.nScreenY);
        Int(s, "w", m.nWidth);
        Int(s, "h", m.nHeight);
        Int(s, "remaining", m.nRemaining);
        // -1 is written for an item that does not use its id.
        Int(s, "id", m.bUseId ? m.nId : -1);
        s += '}';
    }
    s += "],\"pictures\":[";
    for (size_t i = 0; i < p.vPictures.size(); ++i) {
        const cPictureItem& pic = p.vPictures[i];
        s += i ? ",{" : "{";
        Int(s, "serial", pic.nSerial, false);
        Int(s, "picture", pic.nPicture);
        // The cast drops the fraction toward zero, so an x of 12.7 is written as 12 and -0.5 as 0.
        Int(s, "x", static_cast<long long>(pic.dX));
        Int(s, "y", static_cast<long long>(pic.dY));
        Int(s, "w", pic.nWidth);
        Int(s, "h", pic.nHeight);
        Int(s, "layer", pic.nLayer);
        Int(s, "id", pic.bUseId ? pic.nId : -1);
        s += '}';
    }
    s += "],\"effects\":[";
    for (size_t i = 0; i < w.m_vEffects.size(); ++i) {
        const cRunningEffect& e = w.m_vEffects[i];
        s += i ? ",{" : "{";
        Int(s, "effect", e.nEffect, false);
        Int(s, "x", static_cast<long long>(e.dX));
        Int(s, "y", static_cast<long long>(e.dY));
        Int(s, "cell", e.nValue);
        s += '}';
    }
    s += "]}";
    return s;
}
