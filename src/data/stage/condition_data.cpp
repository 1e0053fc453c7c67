#include "data/stage/condition_data.h"

#include "data/record_io.h"
#include "data/stage/json_names.h"
#include "data/stage/kind_names.h"

void cConditionData::RegisterFields(uint32_t version) {
    Field("nType", m_nType);
    Field("nValue", m_nValue);
    if (version >= 110) {
        Field("nRandomLow", m_nRandomLow);
        Field("nRandomHigh", m_nRandomHigh);
        Field("nOwner", m_nOwner);
        Field("nItem", m_nItem);
        Field("nSubject", m_nSubject);
        Field("nVarList", m_nVarList);
        Field("nIndex", m_nIndex);
        Field("nSource", m_nSource);
        Field("nSourceOwner", m_nSourceOwner);
        Field("nSourceItem", m_nSourceItem);
    } else {
        // Owner and item were two-byte values then, with another meaning.
        Discard("oldOwner", 2);
        Discard("oldItem", 2);
    }
    Field("nSourceList", m_nSourceList);
    Field("nSourceIndex", m_nSourceIndex);
    Field("nCompare", m_nCompare);
    if (version > 42) Field("bPercent", m_bPercent);
    Field("nDistanceMode", m_nDistanceMode);
}

void cConditionData::Tail(cRecordIO& io) {
    // The JSON form only: a condition has no tail in files.
    PutNameComment(io, "type", ConditionTypeName(m_nType));
    if (std::optional<std::string> name = TakeName(io, "type")) {
        if (std::optional<int> type = FindConditionType(*name))
            m_nType = static_cast<uint8_t>(*type);
        else
            io.Reject("\"" + *name + "\" is no condition type");
    }
}

void cConditionData::AfterLoad(const cLoadContext& context) {
    const uint32_t v = context.nVersion;
    if (v < 160 && m_nType > 4) m_nType = static_cast<uint8_t>(m_nType + 2);
    if (v <= 160 && m_nType == 6 && m_nItem == 2 && m_nCompare <= 1) m_nCompare = static_cast<uint8_t>(1 - m_nCompare);
    // Character status numbers moved up when statuses were inserted before
    // them (version 168, then 203), as in the status command.
    auto renumber = [this](uint8_t firstMoved) {
        if (m_nType != 4) return;
        if (m_nSubject == 0 && m_nOwner != 2 && m_nItem >= firstMoved) ++m_nItem;
        if (m_nSource == 2 && m_nSourceOwner != 2 && m_nSourceItem >= firstMoved) ++m_nSourceItem;
    };
    if (v < 168) renumber(10);
    if (v < 203) renumber(5);
    if (v < 210 && m_nType == 5 && m_nOwner != 2 && m_nItem >= 6) ++m_nItem;
}

void cKeyCondData::RegisterFields(uint32_t) {
    Field("bRelative", m_bRelative);
    Field("nMin", m_nMin);
    Field("nMax", m_nMax);
    Field("bAnyLength", m_bAnyLength);
    Field("nCombination", m_nCombination);
}

void cKeyCondData::Tail(cRecordIO& io) { io.ByteList("keys", m_vKeys); }

void cKeyCondData::FixUpAfterLoad(const cLoadContext& context) {
    // The sequence test reads every key; a shorter list tests the missing
    // ones as "not tested".
    if (m_vKeys.size() < KEY_CONDITION_KEYS) m_vKeys.resize(KEY_CONDITION_KEYS, 0);
}
