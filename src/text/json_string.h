// A Shift-JIS text as a JSON string (UTF-8, quoted and escaped), for the
// state files and other JSON the program writes.
#pragma once

#include <string>
#include <string_view>

void AppendJsonString(std::string& out, std::string_view sjis);
