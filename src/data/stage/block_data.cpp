/*
 * Declares the file layout of cBlockData and its load and save fix-ups. RegisterFields lists the
 * fixed fields, and Tail adds the map position, the inheritance mask and the condition list. After
 * a load, the inheritance source is checked, groups are taken from the palette entry through
 * CopyGroup, and Validate repairs references and the empty-cell settings. Before a save, Validate
 * runs only when the rules ask for it.
 */
#include "data/stage/block_data.h"

#include "data/record_io.h"
#include "data/stage/load_rules.h"
#include "data/stage/palette_rules.h"

// The version is ignored, so every file version holds these fields in this order.
void cBlockData::RegisterFields(uint32_t) {
    Field("nInheritFrom", m_nInheritFrom);
    Field("nInheritIndex", m_nInheritIndex);
    Text("strName", m_strName);
    Field("nCondMode", m_nCondMode);
    Field("bLatch", m_bLatch);
    Field("nGraphic", m_nGraphic);
    Field("nGraphicSheet", m_nGraphicSheet);
    Field("nGraphicColumn", m_nGraphicColumn);
    Field("nLayer", m_nLayer);
    Field("bHidden", m_bHidden);
    Field("bMarkShown", m_bMarkShown);
    Field("nMark", m_nMark);
    Field("nHitType", m_nHitType);
    Field("nPassGroup", m_nPassGroup);
    Field("nFootEffect", m_nFootEffect);
    Field("nFootParam", m_nFootParam);
    Field("nItemPalette", m_nItemPalette);
    Field("nItemIndex", m_nItemIndex);
    Field("bSummonProof", m_bSummonProof);
}

void cBlockData::Tail(cRecordIO& io) {
    io.Value("x", m_nX);
    io.Value("y", m_nY);
    io.ByteList("inherit", m_vInherit);
    io.ChildList("conditions", m_vConditions);
}

void cBlockData::CopyGroup(size_t group, const cBlockData& from) {
    // Group numbers are the indexes of m_vInherit, 0 to 10 (BLOCK_INHERIT_GROUPS is 11); any other
    // value copies nothing. Group 1 copies the condition list together with its mode and latch.
    switch (group) {
        case 0: m_strName = from.m_strName; break;
        case 1:
            m_nCondMode = from.m_nCondMode;
            m_bLatch = from.m_bLatch;
            m_vConditions = from.m_vConditions;
            break;
        case 2:
            m_nGraphic = from.m_nGraphic;
            m_nGraphicSheet = from.m_nGraphicSheet;
            m_nGraphicColumn = from.m_nGraphicColumn;
            break;
        case 3: m_nLayer = from.m_nLayer; break;
        case 4: m_bHidden = from.m_bHidden; break;
        case 5:
            m_bMarkShown = from.m_bMarkShown;
            m_nMark = from.m_nMark;
            break;
        case 6: m_nHitType = from.m_nHitType; break;
        case 7: m_nPassGroup = from.m_nPassGroup; break;
        case 8:
            m_nFootEffect = from.m_nFootEffect;
            m_nFootParam = from.m_nFootParam;
            break;
        case 9:
            m_nItemPalette = from.m_nItemPalette;
            m_nItemIndex = from.m_nItemIndex;
            break;
        case 10: m_bSummonProof = from.m_bSummonProof; break;
        default: break;
    }
}

void cBlockData::ApplyInheritance(const cLoadRules& rules) {
    ::ApplyInheritance(*this, rules, &cPaletteLists::pBlocks, BLOCK_INHERIT_GROUPS);
}

void cBlockData::Validate(const cLoadRules& rules) {
    ValidateInheritSource(*this, rules, &cPaletteLists::pBlocks);
    ValidateItemReference(m_nItemPalette, m_nItemIndex, rules);
    // A block with graphic 0 is an empty cell. Whatever inheritance supplied, its hit type is
    // forced to 0 and summon-proof is cleared.
    if (m_nGraphic == 0) {
        m_nHitType = 0;
        m_bSummonProof = 0;
    }
}

void cBlockData::FixUpAfterLoad(const cLoadContext& context) {
    // The source is checked before inheritance so that ApplyInheritance works from a checked
    // palette reference; Validate checks it again afterwards.
    ValidateInheritSource(*this, context.rules, &cPaletteLists::pBlocks);
    ApplyInheritance(context.rules);
    Validate(context.rules);
}

void cBlockData::BeforeSave(const cLoadRules& rules) {
    // Saving changes nothing unless bFixUpBeforeSave is set.
    if (rules.bFixUpBeforeSave) Validate(rules);
}
