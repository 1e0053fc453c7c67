// JSON for people: a container that fits on one line is written on one line
// (frames, points, small records), larger ones one member per line.
#pragma once

#include <string>

#include "record_json.h"

namespace qvdata {

std::string PrettyJson(const Json& value, size_t width = 100);

}  // namespace qvdata
