// The JSON form of records and files: the same declarations that load and
// save a file (RegisterFields, Tail, Content) turned into ordered JSON and
// back. Fields in file order under their registered names, texts as UTF-8
// (or {"hex": ...} when the bytes are not a text that CP932 gives back
// unchanged), child lists as arrays of objects.
#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "data/data_file.h"

namespace qvdata {

using Json = nlohmann::ordered_json;

// A JSON document that does not describe a valid record; the message names
// the place ("records[3].frames[0].nTime: ...").
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Json TextToJson(const std::string& sjis);
std::string TextFromJson(const Json& value, const std::string& where);

Json RecordToJson(cDataRecord& record);
// Members missing from `object` keep the record's current values (a new
// record's defaults); unknown members are errors; keys starting with "$" or
// "//" are comments.
void RecordFromJson(const Json& object, cDataRecord& record, const std::string& where);

// The content of a file: `root` receives (or provides) the content's members.
void ContentToJson(cDataFileContent& content, Json& root);
void ContentFromJson(const Json& root, cDataFileContent& content, const std::string& where,
                     const std::vector<std::string>& reservedKeys);

}  // namespace qvdata
