// Guards of the flow runner. Flows can start flows (a stage-start flow that
// starts itself, death flows that kill the character that runs them):
// nesting is bounded, and the script context's current character is set
// for the time a character's flows are fired or stepped.
#pragma once

#include "core/log.h"
#include "stage/world/stage_world.h"

// How deep flow runs may nest inside each other.
constexpr int MAX_FLOW_NESTING = 8;

class cFlowNesting {
public:
    explicit cFlowNesting(cStageWorld& w) : m_w(w), m_bAllowed(w.m_nFlowDepth < MAX_FLOW_NESTING) {
        ++m_w.m_nFlowDepth;
        if (!m_bAllowed && m_w.m_badInput.First(BAD_FLOW_NESTING, 0))
            ReportLog("flows start each other more than %d deep; the deeper ones do not run", MAX_FLOW_NESTING);
    }
    ~cFlowNesting() { --m_w.m_nFlowDepth; }
    cFlowNesting(const cFlowNesting&) = delete;
    cFlowNesting& operator=(const cFlowNesting&) = delete;
    bool Allowed() const { return m_bAllowed; }

private:
    cStageWorld& m_w;
    bool m_bAllowed;
};

// The character whose flows are fired or stepped: the script context's
// current character, and a flow list that must not change under the loop.
class cScriptCharaScope {
public:
    cScriptCharaScope(cStageWorld& w, cChara* c) : m_w(w), m_pChara(c), m_pBefore(w.m_pScriptChara) {
        w.m_pScriptChara = c;
        ++c->m_flows.nBusy;
    }
    ~cScriptCharaScope() {
        --m_pChara->m_flows.nBusy;
        m_w.m_pScriptChara = m_pBefore;
    }
    cScriptCharaScope(const cScriptCharaScope&) = delete;
    cScriptCharaScope& operator=(const cScriptCharaScope&) = delete;

private:
    cStageWorld& m_w;
    cChara* m_pChara;
    cChara* m_pBefore;
};
