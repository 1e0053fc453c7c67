/*
 * Reads and writes the stage's small records, choosing by file version which fields the stream
 * holds. cStageSubData builds all-sides rules through AllSides. cStageBackData reads the fields
 * that older files lack only when the version has them, and resets those fields to a new record's
 * defaults in AfterLoad. cStageTextData holds one text.
 */
#include "data/stage/stage_parts.h"

cStageSubData cStageSubData::AllSides(int32_t distance) {
    cStageSubData rule;
    for (int i = 0; i < 4; ++i) {
        rule.m_bSide[i] = 1;
        rule.m_nDistance[i] = distance;
    }
    return rule;
}

void cStageSubData::RegisterFields(uint32_t version) {
    FieldEach("bSide", m_bSide, 0, 1);
    // Files before version 125 hold only the first side switch; from version 125 more switches
    // follow under the same name.
    if (version >= 125) FieldEach("bSide", m_bSide, 1, 3);
    FieldEach("nDistance", m_nDistance);
}

void cStageBackData::RegisterFields(uint32_t version) {
    if (version >= 62) Field("bVisible", m_bVisible);
    Field("bFillColour", m_bFillColour);
    Field("nFillPalNum", m_nFillPalNum);
    Field("nLayer", m_nLayer);
    if (version <= 60) {
        // Four-byte values then, of a meaning the doubles replaced.
        Discard("oldScrollX", 4);
        Discard("oldScrollY", 4);
    } else {
        Field("dScrollX", m_dScrollX);
        Field("dScrollY", m_dScrollY);
    }
    if (version >= 61) {
        Field("bAutoX", m_bAutoX);
        Field("bAutoY", m_bAutoY);
    }
    if (version >= 62) {
        Field("dPosX", m_dPosX);
        Field("dPosY", m_dPosY);
    } else if (version == 61) {
        Discard("oldPosX", 4);
        Discard("oldPosY", 4);
    }
    Text("strFile", m_strFile);
}

void cStageBackData::AfterLoad(const cLoadContext& context) {
    // Fields that the file's version does not hold would keep whatever the record held before
    // loading, so they are set from a default-built record. For example, version 61 has the auto
    // flags but discards the old positions, so the visibility and positions come from the
    // defaults.
    const cStageBackData fresh;
    const uint32_t v = context.nVersion;
    if (v < 62) {
        m_bVisible = fresh.m_bVisible;
        m_dPosX = fresh.m_dPosX;
        m_dPosY = fresh.m_dPosY;
    }
    if (v <= 60) {
        m_dScrollX = fresh.m_dScrollX;
        m_dScrollY = fresh.m_dScrollY;
    }
    if (v < 61) {
        m_bAutoX = fresh.m_bAutoX;
        m_bAutoY = fresh.m_bAutoY;
    }
}

void cStageTextData::RegisterFields(uint32_t) { Text("strText", m_strText); }
