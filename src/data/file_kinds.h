// The kinds of data file that qvdata knows: how to recognise each from its
// name, and how to make an empty content to load it into.
//
// Adding a kind: in the .cpp file that defines the kind's record classes
// (so that the registration is linked wherever the classes are), write
//
//   static const cFileKindRegistrar kStageKind({
//       .name = "stage",                                   // qvdata --kind stage, JSON "kind"
//       .summary = "stage file (*.stg4_NNN)",
//       .matchName = [](std::string_view file) { return MatchFileSuffix(file, ".stg4_", 3); },
//       .create = [] { return std::make_unique<cStageFile>(); },   // a cDataFileContent
//       .check = nullptr,  // optional: extra findings for `qvdata check`
//   });
//
// matchName gets the bare file name (no folder, as UTF-8) and answers 0 (not
// this kind), 1 (the extension fits) or 2 (the exact name). When no name
// fits, qvdata tries every kind on the content and takes the one that reads
// the whole file; `--kind` overrides both. qvdata links the whole data
// library, so every registrar under src/data/ runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_file.h"

struct cFileKind {
    std::string name;
    std::string summary;
    std::function<int(std::string_view fileName)> matchName;
    std::function<std::unique_ptr<cDataFileContent>()> create;
    // Findings beyond a clean load (references out of range, values the
    // runtime will clamp ...), appended to `findings` as lines of text.
    std::function<void(cDataFileContent& content, std::vector<std::string>& findings)> check;
};

void RegisterFileKind(cFileKind kind);
// Every registered kind, sorted by name.
std::vector<const cFileKind*> FileKinds();
const cFileKind* FindFileKind(std::string_view name);

struct cFileKindRegistrar {
    explicit cFileKindRegistrar(cFileKind kind) { RegisterFileKind(std::move(kind)); }
};

// Name tests for matchName (ASCII letters compared without case).
// 2 when `file` is `name`.
int MatchExactName(std::string_view file, std::string_view name);
// 1 when `file` ends with `extension` (".cplt4").
int MatchExtension(std::string_view file, std::string_view extension);
// 1 when `file` ends with `suffix` followed by exactly `digits` digits
// (".stg4_" and 3 for "cave.stg4_576").
int MatchFileSuffix(std::string_view file, std::string_view suffix, int digits);
// 2 when `file` is `prefix`, `digits` digits and `rest` ("Story", 2, ".dat").
int MatchNumberedName(std::string_view file, std::string_view prefix, int digits, std::string_view rest);
