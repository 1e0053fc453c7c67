/*
 * Reads and writes an item type or placed item, and repairs it after loading. RegisterFields gives
 * the fixed fields in their stored order, and Tail adds the position, the inheritance mask, the
 * conditions and the commands. After a load, the inheritance source is checked first. Groups whose
 * mask byte is set are then copied from the palette entry through CopyGroup. Validate runs last
 * and clamps the values that result. Before a save, Validate runs only when the load rules ask for
 * fix-ups.
 */
#include "data/stage/item_data.h"

#include "data/record_io.h"
#include "data/stage/kind_names.h"
#include "data/stage/load_rules.h"
#include "data/stage/palette_rules.h"

// The order of these calls is the stored order of the fields, so a new field goes where the format
// puts it, not where it reads best.
void cItemData::RegisterFields(uint32_t) {
    Field("nInheritFrom", m_nInheritFrom);
    Field("nInheritIndex", m_nInheritIndex);
    Text("strName", m_strName);
    Field("nCondMode", m_nCondMode);
    Field("bLatch", m_bLatch);
    Field("nOffsetX", m_nOffsetX);
    Field("nOffsetY", m_nOffsetY);
    Field("nGraphic", m_nGraphic);
    Field("nGraphicSheet", m_nGraphicSheet);
    Field("nGraphicColumn", m_nGraphicColumn);
    Field("nZ", m_nZ);
    Field("bInvisible", m_bInvisible);
    Field("bMarkShown", m_bMarkShown);
    Field("nMark", m_nMark);
    Field("bShowSign", m_bShowSign);
    Field("nTakeType", m_nTakeType);
    Field("nSize", m_nSize);
    Field("nSound", m_nSound);
}

// The command list is read before the family change below, so the change only ever sees commands
// that this record's own JSON input supplied.
void cItemData::Tail(cRecordIO& io) {
    io.Value("x", m_nX);
    io.Value("y", m_nY);
    io.ByteList("inherit", m_vInherit);
    io.ChildList("conditions", m_vConditions);
    io.ChildList("commands", m_vCommands);
    if (io.Mode() == eRecordIOMode::JsonIn) TakeCommandsIntoItemFamily(io);
}

// Only JSON input reaches this, because only there can a kind arrive by name under the flow
// family.
void cItemData::TakeCommandsIntoItemFamily(cRecordIO& io) {
    // An item runs item commands: a command named by its flow name becomes
    // the item command that runs the same action.
    for (cCommandData& c : m_vCommands) {
        // Commands given by number, or already in the item family, are left exactly as read.
        if (!c.m_bKindByName || c.m_nFamily != COMMAND_FAMILY_FLOW) continue;
        if (c.m_nKind == CMD_NONE) {
            c.m_nFamily = COMMAND_FAMILY_ITEM;
        } else if (c.m_nKind > CMD_FLOW_OPERATION) {
            c.m_nFamily = COMMAND_FAMILY_ITEM;
            c.m_nKind = static_cast<uint8_t>(c.m_nKind - ITEM_KIND_OFFSET);
        } else {
            // Flow kinds from 1 to the flow operation have no item counterpart, so the whole
            // record is refused rather than one command being dropped.
            io.Reject("\"" + std::string(CommandKindName(COMMAND_FAMILY_FLOW, c.m_nKind)) + "\" is no item command");
        }
    }
}

// The case numbers are the inheritance groups marked in item_data.h, and each case copies every
// member of its group together. A group number with no case copies nothing.
void cItemData::CopyGroup(size_t group, const cItemData& from) {
    switch (group) {
        case 0: m_strName = from.m_strName; break;
        case 1:
            m_nCondMode = from.m_nCondMode;
            m_bLatch = from.m_bLatch;
            m_vConditions = from.m_vConditions;
            break;
        case 2: m_nOffsetX = from.m_nOffsetX; break;
        case 3: m_nOffsetY = from.m_nOffsetY; break;
        case 4:
            m_nGraphic = from.m_nGraphic;
            m_nGraphicSheet = from.m_nGraphicSheet;
            m_nGraphicColumn = from.m_nGraphicColumn;
            break;
        case 5: m_nZ = from.m_nZ; break;
        case 6: m_bInvisible = from.m_bInvisible; break;
        case 7:
            m_bMarkShown = from.m_bMarkShown;
            m_nMark = from.m_nMark;
            break;
        case 8: m_nSize = from.m_nSize; break;
        case 9: m_nTakeType = from.m_nTakeType; break;
        case 10: m_bShowSign = from.m_bShowSign; break;
        case 11: m_nSound = from.m_nSound; break;
        case 12: m_vCommands = from.m_vCommands; break;
        default: break;
    }
}

void cItemData::ApplyInheritance(const cLoadRules& rules) {
    ::ApplyInheritance(*this, rules, &cPaletteLists::pItems, ITEM_INHERIT_GROUPS);
}

void cItemData::Validate(const cLoadRules& rules) {
    ValidateInheritSource(*this, rules, &cPaletteLists::pItems);
    ClampReference(m_nSound, rules.limits.nSound);
    // Drawing order is limited to 0..7, the range the header gives for m_nZ.
    ClampInto(m_nZ, 0, 7);
    ClampInto(m_nMark, 0, 119);
    // The size scales the item's picture and box; 0 would make it vanish.
    if (m_nSize == 0) m_nSize = 1;
}

// The source is checked before the copy, so ApplyInheritance never indexes past its list. Validate
// runs after the copy, so inherited values are clamped as well.
void cItemData::FixUpAfterLoad(const cLoadContext& context) {
    ValidateInheritSource(*this, context.rules, &cPaletteLists::pItems);
    ApplyInheritance(context.rules);
    Validate(context.rules);
}

// Without bFixUpBeforeSave, the record is saved exactly as it stands in memory.
void cItemData::BeforeSave(const cLoadRules& rules) {
    if (rules.bFixUpBeforeSave) Validate(rules);
}
