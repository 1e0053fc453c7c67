// Default texts of new records are written in this program's sources as
// UTF-8; records keep texts as the Shift-JIS bytes the files hold.
#pragma once

#include <string>
#include <string_view>

std::string SjisText(std::string_view utf8);
