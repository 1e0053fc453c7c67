// The load rules as the stage records use them (data/load_context.h holds the
// rules themselves): the database sizes that bound references, and the test
// of a stored index.
#pragma once

#include <cstddef>

#include "data/load_context.h"

class cDatabase;

// The sizes of a project's databases, for the reference limits.
cReferenceLimits ReferenceLimitsOf(const cDatabase& database);

// True when `index` (a stored signed 16-bit index) designates an element of
// a list of `count` elements; a negative index never does.
inline bool IndexDesignates(long long index, size_t count) {
    return index >= 0 && static_cast<unsigned long long>(index) < count;
}
