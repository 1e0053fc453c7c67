/*
 * Installs and looks up the load rules that the stage records check references against. A scope
 * pushes its own copy of the rules and restores the previous ones when it ends, so nested scopes
 * must end in reverse order.
 */
#include "data/stage/load_rules.h"

#include "core/runtime.h"
#include "data/stage/common_palette_data.h"

// Read through the load context, it decides whether DropDisabledFlows removes disabled flows; by
// default it does.
bool g_bKeepDisabledFlows = false;

namespace {

// The innermost installed rules; loads run one at a time.
const cLoadRules* g_pInstalledRules = nullptr;

}  // namespace

cLoadRules CurrentLoadRules() {
    // Installed rules win over the runtime's. What is returned is a copy, so the caller keeps it
    // even after the scope ends.
    if (g_pInstalledRules) return *g_pInstalledRules;
    cLoadRules rules;
    if (g_pRuntime && g_pRuntime->pCommonPalette) rules.common = g_pRuntime->pCommonPalette->m_palette.Lists();
    rules.limits = ReferenceLimitsOfRuntime();
    return rules;
}

// The rules are copied into the scope, so the global pointer stays valid for exactly as long as
// the scope object lives.
cScopedLoadRules::cScopedLoadRules(const cLoadRules& rules) : rules_(rules), previous_(g_pInstalledRules) {
    g_pInstalledRules = &rules_;
}

cScopedLoadRules::~cScopedLoadRules() { g_pInstalledRules = previous_; }
