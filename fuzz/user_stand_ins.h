// Small stand-ins for the character and stage records that saves and replays
// embed, so that fuzzing reaches the player's own records behind them
// whether or not the stage classes are part of the build.
#pragma once

#include <string>
#include <vector>

#include "data/record_io.h"
#include "data/user/embedded_records.h"

class cLeaf : public cDataRecord {
public:
    int32_t m_nValue = 0;
    void RegisterFields(uint32_t) override { Field("nValue", m_nValue); }
};

class cStatusStandIn : public cDataRecord {
public:
    int32_t m_nMaxHp = 100;
    int16_t m_nGraphic = 1;
    std::string m_strName;
    std::vector<cLeaf> m_vecFlows;
    void RegisterFields(uint32_t) override {
        Field("nMaxHp", m_nMaxHp);
        Field("nGraphic", m_nGraphic);
        Text("strName", m_strName);
    }
    void Tail(cRecordIO& io) override { io.ChildList("flows", m_vecFlows); }
};

class cStageStandIn : public cDataRecord {
public:
    int32_t m_nWidth = 20;
    std::vector<int32_t> m_vecRankings;
    void RegisterFields(uint32_t) override { Field("nWidth", m_nWidth); }
    void Tail(cRecordIO& io) override {
        io.IntList("rankings", m_vecRankings);
        if (io.Version() >= 173) io.Trailer(123456789);
    }
};

struct cUserStandIns {
    cScopedEmbeddedRecordClass status{eEmbeddedRecord::CarriedStatus,
                                      EmbeddedRecordClassOf<cStatusStandIn>("cStatusStandIn")};
    cScopedEmbeddedRecordClass stage{eEmbeddedRecord::ReplayStage, EmbeddedRecordClassOf<cStageStandIn>("cStageStandIn")};
};
