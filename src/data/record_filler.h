// Fills a record (fields, texts and the whole tail) with arbitrary values
// from a seed: round-trip tests, benchmarks and fuzz seeds use it for any
// record class without knowing its members. Texts are printable Shift-JIS
// without carriage returns, doubles finite, so what is saved loads back
// unchanged.
#pragma once

#include <cstdint>

#include "data/data_file.h"

struct cFillOptions {
    uint32_t seed = 1;
    // Child lists get 0 to maxList elements (fewer below maxDepth levels).
    int maxList = 3;
    int maxDepth = 4;
    int maxText = 24;
};

void FillRecord(cDataRecord& record, const cFillOptions& options);
void FillContent(cDataFileContent& content, const cFillOptions& options);
