// Where two JSON forms of one file differ, as readable lines.
#pragma once

#include <string>
#include <vector>

#include "record_json.h"

namespace qvdata {

// Appends "path: old -> new" for each differing leaf (at most `limit` lines,
// then one line saying how many more).
void DiffJson(const Json& before, const Json& after, const std::string& path, std::vector<std::string>& out,
              size_t limit);

}  // namespace qvdata
