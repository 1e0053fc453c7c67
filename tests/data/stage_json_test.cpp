// The JSON form of stages and palettes through the qvdata tool: byte-for-byte
// round trips, kind names, the map form and the findings of `check`.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/record_filler.h"
#include "data/stage/kind_names.h"
#include "stage_test_support.h"
#include "support/qvdata_run.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a temporary folder named with the process id and removed before and after the
// test. Every test calls the qvdata tool from the build folder through Qvdata.
class StageJson : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) / ("quorvel_stage_json_" + std::to_string(::getpid()));
        // Leftovers from an earlier run with the same process id are cleared before the folder is
        // made again.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Because this is an ASSERT in SetUp, the test stops before any Qvdata call when the tool
        // has not been built.
        ASSERT_TRUE(fs::exists(std::string(QUORVEL_BUILD_DIR) + "/qvdata")) << "qvdata is built before the data tests";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Wraps the full path in single quotes for the command string passed to Qvdata.
    std::string Path(const std::string& name) const { return "'" + (dir / name).string() + "'"; }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Opened in binary mode, so the bytes reach the file unchanged.
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteText(const std::string& name, const std::string& text) {
        std::ofstream out(dir / name, std::ios::binary);
        out << text;
    }
    std::vector<uint8_t> Read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        // Reads the whole file; a file that cannot be opened gives an empty vector.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    // Builds `json` into `file` and reads it back as the runtime does.
    cRun Build(const std::string& json, const std::string& file = "built.stg4_576") {
        // Every Build call overwrites the same in.json.
        WriteText("in.json", json);
        return Qvdata("build " + Path("in.json") + " " + Path(file));
    }
    // Reads built.stg4_576 with fix-ups on, as play does. A failed read is a non-fatal
    // expectation, and whatever was read is still returned.
    cStageData BuiltStage() {
        cStageData s;
        std::string error;
        EXPECT_TRUE(ReadStage(Read("built.stg4_576"), s, true, &error)) << error;
        return s;
    }

    fs::path dir;
};

// For seeds 5 and 23, a filled stage, the same palette under two names, and SmallStage as the
// runtime saves it each go through dump and then build, and must come back byte for byte.
TEST_F(StageJson, DumpThenBuildGivesTheSameBytesForEveryKind) {
    for (uint32_t seed : {5u, 23u}) {
        cFillOptions o;
        o.seed = seed;
        cStageFile stage;
        FillContent(stage, o);
        cPaletteFile palette;
        FillContent(palette, o);
        const std::pair<std::string, std::vector<uint8_t>> files[] = {
            {"cave.stg4_576", ContentBytes(stage)},
            {"CommonPalette.cplt4", ContentBytes(palette)},
            {"forest.plt4", ContentBytes(palette)},
            {"small.stg4_001", StageBytesAsRuntime(SmallStage())},
        };
        for (const auto& [name, bytes] : files) {
            Write(name, bytes);
            cRun dump = Qvdata("dump " + Path(name));
            // Only the first 400 characters of the output go into the failure message.
            ASSERT_EQ(dump.status, 0) << name << "\n" << dump.output.substr(0, 400);
            WriteText(name + ".json", dump.output);
            cRun build = Qvdata("build " + Path(name + ".json") + " " + Path(name + ".out"));
            ASSERT_EQ(build.status, 0) << name << "\n" << build.output;
            EXPECT_EQ(Read(name + ".out"), bytes) << name << ", seed " << seed;
        }
    }
    // Dumps name the kinds beside their numbers.
    Write("small.stg4_001", StageBytesAsRuntime(SmallStage()));
    cRun dump = Qvdata("dump " + Path("small.stg4_001"));
    // SmallStage's enemy flow has trigger 0 and one command of kind 2; the dump must give their
    // names as one-element arrays.
    EXPECT_NE(dump.output.find("\"$kind\": [\"直線移動\"]"), std::string::npos) << dump.output.substr(0, 2000);
    EXPECT_NE(dump.output.find("\"$trigger\": [\"常時\"]"), std::string::npos);
}

TEST_F(StageJson, KindsByName) {
    // Trigger, condition type and command kinds are given by name, each as a one-element array.
    // The last item command uses the numbers nFamily and nKind directly.
    cRun run = Build(R"({"kind": "stage", "stage": {
        "paletteCharas": [{}, {"flows": [{"trigger": ["ステージ開始前"],
            "conditions": [{"type": ["距離条件"], "nValue": 4}],
            "commands": [{"kind": ["ジャンプ"], "params": [0, 0, 4]},
                         {"kind": ["フローの変更"]}]}]}],
        "paletteItems": [{}, {"commands": [{"kind": ["ステージクリア"]}, {"kind": ["フローの変更"]},
                                           {"kind": ["なし"]}, {"nFamily": 1, "nKind": 3}]}]}})");
    ASSERT_EQ(run.status, 0) << run.output;
    cStageData s = BuiltStage();
    const cFlowData& flow = s.m_palette.vCharas.at(1).m_vFlows.at(0);
    EXPECT_EQ(flow.m_nTrigger, TRIGGER_STAGE_START);
    // The condition name resolves to type number 7.
    EXPECT_EQ(flow.m_vConditions.at(0).m_nType, 7);
    EXPECT_EQ(flow.m_vCommands.at(0).m_nFamily, COMMAND_FAMILY_FLOW);
    EXPECT_EQ(flow.m_vCommands.at(0).m_nKind, CMD_JUMP);
    // Only three params are given; they are padded with zeros to five.
    EXPECT_EQ(flow.m_vCommands.at(0).m_vParams, (std::vector<int32_t>{0, 0, 4, 0, 0}));
    // This name has no flow kind (FlowKindOf gives -1 for it), so it resolves to the item command
    // even inside a character's flow.
    EXPECT_EQ(flow.m_vCommands.at(1).m_nFamily, COMMAND_FAMILY_ITEM);
    EXPECT_EQ(flow.m_vCommands.at(1).m_nKind, ITEM_CMD_FLOW_CHANGE);
    // An item's commands named by their flow names become item commands.
    const std::vector<cCommandData>& item = s.m_palette.vItems.at(1).m_vCommands;
    EXPECT_EQ(item.at(0).m_nFamily, COMMAND_FAMILY_ITEM);
    // Item kind k runs flow kind k + ITEM_KIND_OFFSET, so a flow name given in an item list is
    // stored as that flow kind minus the offset.
    EXPECT_EQ(item.at(0).m_nKind, CMD_STAGE_CLEAR - ITEM_KIND_OFFSET);
    // No params are given, yet the command still gets its full count of five.
    EXPECT_EQ(item.at(0).m_vParams.size(), 5u);
    EXPECT_EQ(item.at(1).m_nKind, ITEM_CMD_FLOW_CHANGE);
    EXPECT_EQ(item.at(2).m_nFamily, COMMAND_FAMILY_ITEM);
    // A kind given by number is kept as it stands.
    EXPECT_EQ(item.at(3).m_nKind, 3);

    struct cCase {
        const char* json;
        const char* message;
    };
    // Each JSON must make build exit with status 1, and its output must contain the given part of
    // the message. The last case puts two names where one is allowed.
    const cCase refused[] = {
        {R"({"kind": "stage", "stage": {"paletteCharas": [{"flows": [{"commands": [{"kind": ["とぶ"]}]}]}]}})",
         "\"とぶ\" is no command kind"},
        {R"({"kind": "stage", "stage": {"paletteCharas": [{"flows": [{"trigger": ["いつも"]}]}]}})",
         "\"いつも\" is no trigger"},
        {R"({"kind": "stage", "stage": {"paletteCharas": [{"conditions": [{"type": ["x"]}]}]}})",
         "\"x\" is no condition type"},
        {R"({"kind": "stage", "stage": {"paletteItems": [{"commands": [{"kind": ["ジャンプ"]}]}]}})",
         "\"ジャンプ\" is no item command"},
        {R"({"kind": "stage", "stage": {"paletteItems": [{"commands": [{"kind": ["ワープ", "ジャンプ"]}]}]}})",
         "holds one name"},
    };
    for (const cCase& c : refused) {
        cRun r = Build(c.json);
        EXPECT_EQ(r.status, 1) << c.json;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// Each map row is a string and each character one cell; the legend maps a character to palette
// entries. "from": 1 takes the entry from the common palette instead of the stage palette. Blocks
// given one by one come first, then the map's blocks row by row.
TEST_F(StageJson, MapFormPlacesPaletteEntries) {
    cRun run = Build(R"({"kind": "stage", "stage": {
        "nWidth": 20, "nHeight": 15,
        "paletteBlocks": [{}, {"strName": "ground", "nGraphic": 3}, {"nGraphic": 4, "nHitType": 2}],
        "paletteCharas": [{}, {"strName": "hero", "bComputer": 0, "nGraphic": 1}, {"strName": "enemy", "nGraphic": 16}],
        "paletteItems": [{}, {"strName": "coin", "nGraphic": 1}],
        "blocks": [{"x": 19, "y": 0, "nGraphic": 9}],
        "map": [
            "",
            " @  E  $",
            "####^^####",
            "～"
        ],
        "legend": [{"char": "#", "block": 1}, {"char": "^", "block": 2}, {"char": "@", "chara": 1},
                   {"char": "E", "chara": 2, "block": 1}, {"char": "$", "item": 1},
                   {"char": "～", "from": 1, "block": 5}]
    }})");
    ASSERT_EQ(run.status, 0) << run.output;
    cStageData s = BuiltStage();
    // One block given one by one, one under "E" in row 1, ten in row 2 and one in row 3: 13 in
    // all.
    ASSERT_EQ(s.m_vBlocks.size(), 1u + 1 + 10 + 1);
    EXPECT_EQ(s.m_vBlocks[0].m_nGraphic, 9) << "the blocks given one by one come first";
    // Row 1: the enemy's cell also holds a ground block.
    EXPECT_EQ(s.m_vBlocks[1].m_nX, 4);
    EXPECT_EQ(s.m_vBlocks[1].m_nY, 1);
    // Row 2 starts at index 2, after the given block and E's block; its column 4 is the first "^".
    const cBlockData& spike = s.m_vBlocks[2 + 4];
    EXPECT_EQ(spike.m_nX, 4);
    EXPECT_EQ(spike.m_nY, 2);
    EXPECT_EQ(spike.m_nHitType, 2);
    EXPECT_EQ(spike.m_nInheritFrom, INHERIT_STAGE);
    EXPECT_EQ(spike.m_nInheritIndex, 2);
    // A block placed from the map inherits from its entry, with all eleven group flags set.
    EXPECT_EQ(spike.m_vInherit, std::vector<uint8_t>(11, 1));
    // The last block comes from row 3's "～", which names common palette block 5.
    const cBlockData& common = s.m_vBlocks.back();
    EXPECT_EQ(common.m_nInheritFrom, INHERIT_COMMON);
    EXPECT_EQ(common.m_nInheritIndex, 5);
    EXPECT_EQ(common.m_nY, 3);
    ASSERT_EQ(s.m_vCharas.size(), 2u);
    // "@" places palette character 1, which has bComputer 0, so the first placed character is the
    // hero start.
    EXPECT_EQ(s.HeroStartIndex(), 0);
    EXPECT_EQ(s.m_vCharas[0].m_nX, 1);
    EXPECT_EQ(s.m_vCharas[1].m_strName, "enemy");
    ASSERT_EQ(s.m_vItems.size(), 1u);
    EXPECT_EQ(s.m_vItems[0].m_nX, 7);

    struct cCase {
        const char* body;
        const char* message;
    };
    // Each body goes into a 4 x 3 stage whose block palette has two entries. The cases cover a
    // cell missing from the legend, a block past the palette, a legend key longer than one
    // character, a key named twice, one row too many and one cell too many.
    const cCase refused[] = {
        {R"("map": ["#?"], "legend": [{"char": "#", "block": 1}])", "row 0, column 1: \"?\" is not in the legend"},
        {R"("map": ["#"], "legend": [{"char": "#", "block": 3}])", "names block 3; the stage palette has 2"},
        {R"("map": ["#"], "legend": [{"char": "##", "block": 1}])", "names one character"},
        {R"("map": ["#"], "legend": [{"char": "#", "block": 1}, {"char": "#", "item": 1}])", "names \"#\" twice"},
        {R"("map": ["#", "#", "#", "#"], "legend": [{"char": "#", "block": 1}])", "the map has 4 rows"},
        {R"("map": ["#####"], "legend": [{"char": "#", "block": 1}])", "map row 0 has 5 cells"},
    };
    for (const cCase& c : refused) {
        std::string json = std::string(R"({"kind": "stage", "stage": {"nWidth": 4, "nHeight": 3,
            "paletteBlocks": [{}, {"nGraphic": 1}], "paletteItems": [{}, {}], )") + c.body + "}}";
        cRun r = Build(json);
        EXPECT_EQ(r.status, 1) << c.body;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// check lists what play would refuse but still exits with 0. Erasing the hero leaves the enemy at
// index 0. Its carried item 3 lies past the two palette items, and x 40 is outside the 24-wide
// map.
TEST_F(StageJson, CheckNamesWhatPlayWillRefuse) {
    cStageData s = SmallStage();
    s.m_vCharas.erase(s.m_vCharas.begin());
    s.m_vCharas[0].m_nCarriedItem = 3;
    s.m_vItems[0].m_nX = 40;
    Write("x.stg4_576", StageBytes(s));
    cRun run = Qvdata("check " + Path("x.stg4_576"));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("no hero start is placed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("placed item 0 stands at 40, 12, outside the 24 x 15 map"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("placed character 0 carries item 3"), std::string::npos) << run.output;
}

// Every kind, trigger and condition number maps to a name and back to the same number. The number
// equal to the count has no name.
TEST(KindNames, TablesAnswerBothWays) {
    for (int family : {COMMAND_FAMILY_FLOW, COMMAND_FAMILY_ITEM}) {
        const int count = family == COMMAND_FAMILY_FLOW ? FLOW_COMMAND_KINDS : ITEM_COMMAND_KINDS;
        for (int k = 0; k < count; ++k) {
            std::string_view name = CommandKindName(family, k);
            ASSERT_FALSE(name.empty()) << family << " " << k;
            EXPECT_EQ(FindCommandKind(family, name), k) << name;
        }
        EXPECT_TRUE(CommandKindName(family, count).empty());
    }
    for (int t = 0; t < TRIGGER_KINDS; ++t) EXPECT_EQ(FindTrigger(TriggerName(t)), t);
    for (int t = 0; t < CONDITION_TYPES; ++t) EXPECT_EQ(FindConditionType(ConditionTypeName(t)), t);
    EXPECT_EQ(CommandKindName(0, CMD_CODE), "コードの実行");
    EXPECT_EQ(TriggerName(TRIGGER_STAGE_START), "ステージ開始前");
    // Item kind k runs flow kind k + 15 with the same name and parameters.
    for (int k = 2; k < ITEM_COMMAND_KINDS; ++k) {
        EXPECT_EQ(FlowKindOf(COMMAND_FAMILY_ITEM, k), k + ITEM_KIND_OFFSET);
        EXPECT_EQ(CommandKindName(COMMAND_FAMILY_ITEM, k), CommandKindName(COMMAND_FAMILY_FLOW, k + ITEM_KIND_OFFSET));
        EXPECT_EQ(CommandParamCount(COMMAND_FAMILY_ITEM, k), CommandParamCount(COMMAND_FAMILY_FLOW, k + ITEM_KIND_OFFSET));
    }
    // The flow-change item command has no flow kind but takes two params of its own.
    EXPECT_EQ(FlowKindOf(COMMAND_FAMILY_ITEM, ITEM_CMD_FLOW_CHANGE), -1);
    EXPECT_EQ(CommandParamCount(COMMAND_FAMILY_ITEM, ITEM_CMD_FLOW_CHANGE), 2);
    EXPECT_EQ(CommandParamCount(COMMAND_FAMILY_ITEM, 4), 17);  // メッセージ
    EXPECT_EQ(CommandParamCount(COMMAND_FAMILY_ITEM, 16), 14);  // ピクチャーの表示
    // An unknown family has no param count and gives -1.
    EXPECT_EQ(CommandParamCount(2, 0), -1);
}

}  // namespace
