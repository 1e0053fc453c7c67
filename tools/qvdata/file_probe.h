// Finding a file's kind (name, then content) and loading it with that kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/file_kinds.h"

namespace qvdata {

struct cLoadedFile {
    const cFileKind* kind = nullptr;
    std::unique_ptr<cDataFileContent> content;
    uint32_t version = 0;
    bool hasVersion = false;
    size_t size = 0;
    size_t trailingBytes = 0;
};

// Loads `bytes` as `kind`. `asRuntime`: carriage returns removed and the
// runtime's fix-ups applied; otherwise the file as it stands (conversions of
// older versions still apply, so the result is always the current layout).
bool LoadAs(const cFileKind& kind, const std::vector<uint8_t>& bytes, const std::string& name, bool asRuntime,
            cLoadedFile& out, std::string& error);

// The kind of a file: `forced` when given; else the kind whose name rule
// fits best; else the one kind that reads the whole content. Null with a
// reason in `error` when none or several fit.
const cFileKind* DetectKind(const std::string& path, const std::vector<uint8_t>& bytes, const std::string& forced,
                            std::string& error);

// The bare file name of a path, as UTF-8.
std::string BaseName(const std::string& path);

}  // namespace qvdata
