// Helpers of the file tests: save to bytes, load from bytes.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "data/data_file.h"
#include "data/record_filler.h"

inline std::vector<uint8_t> ContentBytes(cDataFileContent& content) {
    cDataWriter w(content.HasVersionHeader());
    SaveDataContent(w, content);
    return w.Bytes();
}

// Loads `bytes` into `content`; `fixUps` off reads the file as it stands.
inline bool LoadContentBytes(const std::vector<uint8_t>& bytes, cDataFileContent& content, bool fixUps = true,
                             std::string* error = nullptr, const cLoadContext& context = {}) {
    cDataReader r;
    r.SetContext(context);
    r.SetFixUps(fixUps);
    bool ok = r.OpenMemory(bytes, "bytes", content.HasVersionHeader()) && LoadDataContent(r, content);
    if (error) *error = r.Error();
    return ok && r.Remaining() == 0;
}

// Saved, loaded and saved again, a filled content gives the same bytes.
template <class Content>
void ExpectRoundTrip(uint32_t seed) {
    Content content;
    cFillOptions options;
    options.seed = seed;
    FillContent(content, options);
    std::vector<uint8_t> first = ContentBytes(content);
    Content back;
    std::string error;
    ASSERT_TRUE(LoadContentBytes(first, back, false, &error)) << error;
    EXPECT_EQ(ContentBytes(back), first) << "seed " << seed;
}
