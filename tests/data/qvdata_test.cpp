// The qvdata tool, run as the build made it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "byte_builder.h"
#include "data/database.h"
#include "data/system_data.h"
#include "data/world_map.h"
#include "round_trip.h"
#include "support/qvdata_run.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary. A missing file gives an empty vector, so a comparison with it
// fails instead of throwing.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Binary mode writes the JSON text byte for byte, with no newline translation.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// All files go into one temporary folder per process, removed before and after each test. SetUp
// stops at once if the qvdata binary is not in the build folder.
class QvdataTool : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("quorvel_qvdata_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(fs::exists(std::string(QUORVEL_BUILD_DIR) + "/qvdata")) << "qvdata is built before the data tests";
    }
    void TearDown() override { fs::remove_all(dir); }

    // dump -> build gives back the bytes of `file`.
    void ExpectDumpBuildIdentity(const fs::path& file) {
        fs::path json = file.string() + ".json", rebuilt = file.string() + ".rebuilt";
        // Paths are put in single quotes because the command runs through a shell.
        cRun dump = Qvdata("dump '" + file.string() + "'");
        ASSERT_EQ(dump.status, 0) << dump.output;
        // The dump's output is used directly as the JSON file, so a successful dump must print
        // only the document.
        WriteText(json, dump.output);
        cRun build = Qvdata("build '" + json.string() + "' '" + rebuilt.string() + "'");
        ASSERT_EQ(build.status, 0) << build.output;
        // Both files are read in full, so any single changed byte makes the identity fail.
        EXPECT_EQ(ReadBytes(rebuilt), ReadBytes(file)) << file;
    }

    fs::path dir;
};

// Fills a fresh Content through FillContent with the given seed and returns its saved bytes.
template <class Content>
std::vector<uint8_t> Filled(uint32_t seed) {
    Content content;
    cFillOptions o;
    o.seed = seed;
    FillContent(content, o);
    return ContentBytes(content);
}

// Each kind is written with two seeds, 3 and 17, and the world map is built by hand instead of
// being filled.
TEST_F(QvdataTool, EveryOwnKindRoundTripsByteForByte) {
    struct cKindFile {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    cRecordFile<cWorldMapData> map;
    // The map is 7 by 4 with one nonzero cell. The second point's second item has a
    // two-byte-character name, so nested lists and multi-byte text both make the round trip.
    map.record.SetSize(7, 4);
    map.record.m_Cells[3] = 5;
    map.record.m_Points.resize(2);
    map.record.m_Points[1].m_Items.resize(2);
    map.record.m_Points[1].m_Items[1].m_strName = "\x82\xa0\x82\xa2";
    for (uint32_t seed : {3u, 17u}) {
        std::vector<cKindFile> files = {
            {"AnimeSet.dat", Filled<cRecordListFile<cAnimeSetData>>(seed)},
            {"Anime.dat", Filled<cRecordListFile<cAnimeData>>(seed)},
            {"Bmp_CharaExc.dat", Filled<cRecordListFile<cBmpCharaExcData>>(seed)},
            {"SwordType.dat", Filled<cRecordListFile<cSwordTypeData>>(seed)},
            {"Effect.dat", Filled<cRecordListFile<cEffectData>>(seed)},
            {"CharaEffect.dat", Filled<cRecordListFile<cCharaEffectData>>(seed)},
            {"ScrEffect.dat", Filled<cRecordListFile<cScrEffectData>>(seed)},
            {"Picture.dat", Filled<cRecordListFile<cPictureData>>(seed)},
            {"Sound.dat", Filled<cRecordListFile<cSoundData>>(seed)},
            {"Bgm.dat", Filled<cRecordListFile<cBgmData>>(seed)},
            {"System.dat", Filled<cRecordFile<cSystemData>>(seed)},
            {"WorldMap.dat", ContentBytes(map)},
        };
        for (const cKindFile& f : files) {
            fs::path path = dir / f.name;
            WriteBytes(path, f.bytes);
            ExpectDumpBuildIdentity(path);
        }
    }
}

// Bytes that are not valid Shift-JIS are dumped as {"hex": ...} objects, while valid text comes
// out as UTF-8. Build must turn both back into the original bytes.
TEST_F(QvdataTool, TextsThatAreNotShiftJisKeepTheirBytes) {
    cRecordListFile<cBgmData> file;
    file.records.resize(3);
    file.records[0].m_strName = "\xff\xfe";            // no Shift-JIS at all
    file.records[1].m_strName = "\x82";                // a lead byte alone
    file.records[2].m_strName = "\x93\xfa\x96\x7b";    // 日本
    WriteBytes(dir / "Bgm.dat", ContentBytes(file));
    cRun dump = Qvdata("dump '" + (dir / "Bgm.dat").string() + "'");
    ASSERT_EQ(dump.status, 0);
    EXPECT_NE(dump.output.find("{\"hex\": \"fffe\"}"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("{\"hex\": \"82\"}"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("\"日本\""), std::string::npos) << dump.output;
    ExpectDumpBuildIdentity(dir / "Bgm.dat");
}

TEST_F(QvdataTool, BuildFillsDefaultsAndRefusesWhatItCannotWrite) {
    struct cCase {
        const char* json;
        int status;
        const char* message;
    };
    // Each case gives the JSON, the expected exit status and a piece of the output. The empty
    // message of the first case matches any output.
    const cCase cases[] = {
        {R"({"kind": "anime", "records": [{"strName": "walk", "$note": "comments are allowed"}]})", 0, ""},
        {R"({"kind": "anime", "records": [{"strNmae": "walk"}]})", 1, "unknown member \"strNmae\" in cAnimeData"},
        {R"({"kind": "anime", "records": [{"bParam": 256}]})", 1, "records[0].bParam: 256 does not fit"},
        {R"({"kind": "anime", "records": [{"nParam1": "x"}]})", 1, "an integer is expected"},
        {R"({"kind": "scr-effect", "records": [{"nParam": [1, 2]}]})", 1, "an array of 5 values"},
        {R"({"kind": "anime", "records": [{"strName": "\u20ac"}]})", 1, "Shift-JIS cannot hold"},
        {R"({"kind": "nothing", "records": []})", 1, "unknown kind"},
        {R"({"kind": "world-map", "record": {"nWidth": 40}})", 1, "rows of 64"},
        {R"({"kind": "anime", "records": [)", 1, "parse error"},
    };
    for (const cCase& c : cases) {
        WriteText(dir / "in.json", c.json);
        cRun run = Qvdata("build '" + (dir / "in.json").string() + "' '" + (dir / "out.dat").string() + "'");
        EXPECT_EQ(run.status, c.status) << c.json << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.json << "\n" << run.output;
    }
    // The accepted one: a new animation's defaults around the given name.
    WriteText(dir / "in.json", cases[0].json);
    ASSERT_EQ(Qvdata("build '" + (dir / "in.json").string() + "' '" + (dir / "out.dat").string() + "'").status, 0);
    std::vector<cAnimeData> list;
    ASSERT_TRUE(LoadRecordListFile((dir / "out.dat").string(), list, nullptr, ePathTrust::Player));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_strName, "walk");
    // Fields the JSON leaves out take a new cAnimeData's values: m_bParam 1 and one frame.
    EXPECT_EQ(list[0].m_bParam, 1);
    EXPECT_EQ(list[0].m_Frames.size(), 1u);
}

// The kind comes from the content when the file name does not give it. Layouts shared by several
// kinds need --kind, and unrecognised bytes fail with status 1.
TEST_F(QvdataTool, KindFromNameFromContentOrGiven) {
    cRecordFile<cSystemData> system;
    // The unfamiliar file name leaves only the content to show that this is system data.
    WriteBytes(dir / "settings.bin", ContentBytes(system));
    cRun byContent = Qvdata("dump '" + (dir / "settings.bin").string() + "'");
    EXPECT_EQ(byContent.status, 0) << byContent.output;
    EXPECT_NE(byContent.output.find("\"kind\": \"system\""), std::string::npos);

    // Music and pictures share one layout: the content cannot tell them apart.
    cRecordListFile<cBgmData> bgm;
    bgm.records.resize(2);
    WriteBytes(dir / "media.bin", ContentBytes(bgm));
    cRun ambiguous = Qvdata("dump '" + (dir / "media.bin").string() + "'");
    EXPECT_EQ(ambiguous.status, 1);
    EXPECT_NE(ambiguous.output.find("fits several kinds"), std::string::npos) << ambiguous.output;
    EXPECT_NE(ambiguous.output.find("bgm"), std::string::npos);
    cRun given = Qvdata("dump --kind picture '" + (dir / "media.bin").string() + "'");
    EXPECT_EQ(given.status, 0) << given.output;
    EXPECT_NE(given.output.find("\"kind\": \"picture\""), std::string::npos);

    WriteBytes(dir / "noise.bin", {1, 2, 3, 4, 5, 6, 7});
    cRun noise = Qvdata("dump '" + (dir / "noise.bin").string() + "'");
    EXPECT_EQ(noise.status, 1);
    EXPECT_NE(noise.output.find("cannot tell the kind"), std::string::npos) << noise.output;
}

TEST_F(QvdataTool, CheckReportsDamageOldVersionsAndRuntimeChanges) {
    cRecordFile<cWorldMapData> map;
    map.record.m_nStartX = 30;
    WriteBytes(dir / "WorldMap.dat", ContentBytes(map));
    // A file that loads but would be changed by the runtime still exits 0. The change is reported
    // as old and new value, here nStartX going from 30 to 19.
    cRun changed = Qvdata("check '" + (dir / "WorldMap.dat").string() + "'");
    EXPECT_EQ(changed.status, 0) << changed.output;
    EXPECT_NE(changed.output.find("the runtime changes record.nStartX: 30 -> 19"), std::string::npos)
        << changed.output;

    std::vector<uint8_t> cut = ContentBytes(map);
    // Losing the last three bytes makes the file fail to load, so check exits 1.
    cut.resize(cut.size() - 3);
    WriteBytes(dir / "WorldMap.dat", cut);
    cRun damaged = Qvdata("check '" + (dir / "WorldMap.dat").string() + "'");
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.output.find("does not load"), std::string::npos) << damaged.output;

    // An older version built by the tool itself, then checked.
    WriteText(dir / "bgm.json", R"({"kind": "bgm", "records": [{"nGroup": 4, "strName": "old"}]})");
    // --save-version 150 writes the older format. check names that version, and dump shows nGroup
    // as 0 although 4 was given, so that field does not survive a version-150 save.
    ASSERT_EQ(Qvdata("build --save-version 150 '" + (dir / "bgm.json").string() + "' '" + (dir / "Bgm.dat").string() +
                     "'")
                  .status,
              0);
    cRun old = Qvdata("check '" + (dir / "Bgm.dat").string() + "'");
    EXPECT_EQ(old.status, 0);
    EXPECT_NE(old.output.find("written by data version 150"), std::string::npos) << old.output;
    cRun oldDump = Qvdata("dump '" + (dir / "Bgm.dat").string() + "'");
    EXPECT_NE(oldDump.output.find("\"nGroup\": 0"), std::string::npos) << oldDump.output;
}

TEST_F(QvdataTool, KindsListsTheRegisteredKinds) {
    cRun kinds = Qvdata("kinds");
    EXPECT_EQ(kinds.status, 0);
    // Each name is searched with a space after it, so a name that is only a prefix of another
    // cannot match by accident.
    for (const char* k : {"anime-set", "anime", "bgm", "chara-effect", "chara-exc", "effect", "picture",
                          "scr-effect", "sound", "sword-type", "system", "world-map"})
        EXPECT_NE(kinds.output.find(std::string(k) + " "), std::string::npos) << k;
    // An unknown command exits 2, which keeps it apart from the status 1 of a failed dump, build
    // or check.
    EXPECT_EQ(Qvdata("frobnicate").status, 2);
}

}  // namespace
