#include "data/stage/load_rules.h"

cReferenceLimits ReferenceLimitsOfRuntime() {
    // The databases are not part of this runtime yet; until they are, no
    // reference into them is judged.
    return cReferenceLimits{};
}
