// Inputs the fuzzers found once (tests/data/fuzz_cases/<kind>/*), replayed
// with the fuzzers' rules: a load may fail, but what loads saves and loads
// again to the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/file_kinds.h"
#include "round_trip.h"

// The kinds of this folder's files are registered in these translation units.
#include "data/database.h"
#include "data/system_data.h"
#include "data/world_map.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzCases, EveryKeptInputLoadsCleanlyOrFailsCleanly) {
    fs::path root = fs::path(QUORVEL_SOURCE_DIR) / "tests" / "data" / "fuzz_cases";
    ASSERT_TRUE(fs::is_directory(root)) << root;
    // Touch the classes so their kinds are linked in.
    cWorldMapData map;
    cSystemData system;
    cDatabase database;
    int replayed = 0;
    for (const auto& kindDir : fs::directory_iterator(root)) {
        const cFileKind* kind = FindFileKind(kindDir.path().filename().string());
        if (!kind) continue;
        for (const auto& file : fs::directory_iterator(kindDir.path())) {
            std::ifstream in(file.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            for (bool asRuntime : {false, true}) {
                auto content = kind->create();
                cDataReader r;
                r.SetFixUps(asRuntime);
                if (!r.OpenMemory(bytes, file.path().string(), content->HasVersionHeader()) ||
                    !LoadDataContent(r, *content))
                    continue;
                std::vector<uint8_t> saved = ContentBytes(*content);
                auto again = kind->create();
                std::string error;
                ASSERT_TRUE(LoadContentBytes(saved, *again, asRuntime, &error)) << file.path() << ": " << error;
                EXPECT_EQ(ContentBytes(*again), saved) << file.path();
            }
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

}  // namespace
