// Kind names in the JSON form of the behaviour records. A dump shows the name
// of each kind beside its number as a comment member ("$kind": ["ジャンプ"]);
// an author may give the name instead of the number ("kind": ["ジャンプ"]).
// Names travel as one-element text lists, the text element the record
// framework's tails have.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class cRecordIO;

// In the JSON output: "$<key>": [name]; nothing for an empty name.
void PutNameComment(cRecordIO& io, const char* key, std::string_view utf8Name);
// In the JSON input: the name given under `key` (UTF-8), or none. More than
// one name is refused.
std::optional<std::string> TakeName(cRecordIO& io, const char* key);
