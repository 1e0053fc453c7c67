// The record framework: body layout, versions, tails, lists and bad input.
#include <gtest/gtest.h>

#include <optional>

#include "byte_builder.h"
#include "data/data_file.h"
#include "data/record_io.h"
#include "data/user/atomic_save.h"

namespace {

// cLeaf has two i32 fields and one text. nB is registered only when the version is above 208. m_nA
// starts at 7 so that a test can see when a body leaves the field out and the in-memory value
// survives.
class cLeaf : public cDataRecord {
public:
    int32_t m_nA = 7;
    int32_t m_nB = 0;
    std::string m_strName;
    // The Field calls made for a version form that version's layout, and their count is the N word
    // in the body. Version 208 gives N=1 and later versions give N=2. The Text calls are counted
    // on their own as M.
    void RegisterFields(uint32_t version) override {
        Field("nA", m_nA);
        if (version > 208) Field("nB", m_nB);
        Text("strName", m_strName);
    }
};

// Two versions write the same members in a different order; an older one
// wrote a 4-byte value where a double now stands.
class cOrdered : public cDataRecord {
public:
    int16_t m_nX = 0;
    uint8_t m_bY = 0;
    double m_dZ = 0.5;
    int32_t m_nArr[3] = {};
    // Below version 300 the body reads bY before nX and skips the 4 bytes where dZ now stands, so
    // m_dZ keeps 0.5. The array field is one entry of count 3, so both branches give N=4.
    void RegisterFields(uint32_t version) override {
        if (version < 300) {
            Field("bY", m_bY);
            Field("nX", m_nX);
            Discard("oldZ", 4);
        } else {
            Field("nX", m_nX);
            Field("bY", m_bY);
            Field("dZ", m_dZ);
        }
        Field("nArr", m_nArr);
    }
};

// Only nValue and strText are registered fields. Everything else travels in Tail, so CopyFrom and
// Clear leave the tail members untouched.
class cTree : public cDataRecord {
public:
    int32_t m_nValue = 0;
    std::string m_strText;
    std::vector<cLeaf> m_list, m_tagged;
    std::optional<cLeaf> m_opt;
    cLeaf m_single;
    std::vector<int32_t> m_ints;
    std::vector<int16_t> m_shorts;
    std::vector<uint8_t> m_bytes;
    std::vector<std::string> m_texts;
    uint16_t m_wSmall = 0;
    uint8_t m_raw[6] = {};
    uint32_t m_nTrailer = 0;

    void RegisterFields(uint32_t version) override {
        Field("nValue", m_nValue);
        Text("strText", m_strText);
    }
    // The order of these calls is the byte order after the body, and it must match on save and
    // load. ByteList exists only from version 400 on. Trailer writes 123456789 last and stores
    // what it reads in m_nTrailer.
    void Tail(cRecordIO& io) override {
        io.ChildList("list", m_list);
        io.TaggedChildList("tagged", m_tagged);
        io.OptionalChild("opt", m_opt);
        io.SingleChild("single", m_single);
        io.IntList("ints", m_ints);
        io.ShortList("shorts", m_shorts);
        if (io.Version() >= 400) io.ByteList("bytes", m_bytes);
        io.TextList("texts", m_texts);
        io.Value("wSmall", m_wSmall);
        io.Raw("raw", m_raw, sizeof m_raw);
        io.Trailer(123456789, &m_nTrailer);
    }
    int afterLoads = 0;
    // Counts AfterLoad calls: the tests expect one per successful Load and none after a failed
    // one.
    void AfterLoad(const cLoadContext& context) override { ++afterLoads; }
};

std::vector<uint8_t> SaveToBytes(cDataRecord& r) {
    // The true argument asks for a version header, so every saved body starts with its version
    // word.
    cDataWriter w(true);
    r.Save(w);
    return w.Bytes();
}

TEST(RecordBody, TextsAreWrittenWithLengthPlusOneAndNul) {
    cLeaf leaf;
    leaf.m_strName = "";
    std::vector<uint8_t> empty = SaveToBytes(leaf);
    // version, N=2, two i32, M=1, text
    ASSERT_EQ(empty.size(), 4u + 4 + 8 + 4 + 4);
    EXPECT_EQ(std::vector<uint8_t>(empty.end() - 4, empty.end()), (std::vector<uint8_t>{1, 0, 0, 0}));

    leaf.m_strName = "abc";
    std::vector<uint8_t> abc = SaveToBytes(leaf);
    EXPECT_EQ(std::vector<uint8_t>(abc.end() - 8, abc.end()), (std::vector<uint8_t>{4, 0, 0, 0, 'a', 'b', 'c', 0}));

    // The embedded NUL cuts the text. "ab\0cd" is written as length 3 (two characters plus one),
    // then 'a', 'b' and a closing 0.
    leaf.m_strName = std::string("ab\0cd", 5);
    std::vector<uint8_t> cut = SaveToBytes(leaf);
    EXPECT_EQ(std::vector<uint8_t>(cut.end() - 7, cut.end()), (std::vector<uint8_t>{3, 0, 0, 0, 'a', 'b', 0}));
}

TEST(RecordBody, LongTextsSaveWhole) {
    cLeaf leaf, back;
    // A length of 70000 does not fit in 16 bits, so this checks that the whole text survives save
    // and load.
    leaf.m_strName.assign(70000, 'x');
    std::vector<uint8_t> bytes = SaveToBytes(leaf);
    cDataReader r = ReaderOver(bytes);
    back.Load(r);
    ASSERT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(back.m_strName, leaf.m_strName);
}

TEST(RecordBody, CarriageReturnsAreRemovedOnLoad) {
    cBytes f;
    // The bytes are version 576, N=2, nA=1, nB=2, M=1 and the text. On load every '\r' is removed
    // and the '\n' characters stay.
    f.U32(576).U32(2).I32(1).I32(2).U32(1).Text("line1\r\nline2\r\n");
    cLeaf leaf;
    cDataReader r = ReaderOver(f.b);
    leaf.Load(r);
    EXPECT_EQ(leaf.m_strName, "line1\nline2\n");
}

TEST(RecordBody, OlderVersionKeepsDefaultOfNewerMember) {
    cBytes f;
    // At version 208 the body holds N=1, so only nA is read. nB is not registered and keeps the 99
    // set below.
    f.U32(208).U32(1).I32(42).U32(1).Text("old");
    cLeaf leaf;
    leaf.m_nB = 99;
    cDataReader r = ReaderOver(f.b);
    leaf.Load(r);
    ASSERT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(leaf.m_nA, 42);
    EXPECT_EQ(leaf.m_nB, 99);
    EXPECT_EQ(r.Version(), 208u);
    // Saved again it is version 576 with the member.
    std::vector<uint8_t> saved = SaveToBytes(leaf);
    cBytes expect;
    expect.U32(576).U32(2).I32(42).I32(99).U32(1).Text("old");
    EXPECT_EQ(saved, expect.b);
}

TEST(RecordBody, VersionDecidesOrderAndWidths) {
    cBytes oldFile, newFile;
    // The old file holds bY as u8 5, nX as u16, the 4 skipped bytes (-1), three array values and a
    // zero text count. The new file holds nX, bY, the double 2.25, the array and the text count.
    oldFile.U32(200).U32(4).U8(5).U16(0x1234).I32(-1).I32(1).I32(2).I32(3).U32(0);
    newFile.U32(576).U32(4).U16(0x1234).U8(5).F64(2.25).I32(1).I32(2).I32(3).U32(0);
    for (auto* bytes : {&oldFile.b, &newFile.b}) {
        cOrdered r;
        cDataReader file = ReaderOver(*bytes);
        r.Load(file);
        ASSERT_FALSE(file.Failed()) << file.Error();
        EXPECT_EQ(r.m_nX, 0x1234);
        EXPECT_EQ(r.m_bY, 5);
        EXPECT_EQ(r.m_nArr[2], 3);
        EXPECT_EQ(r.m_dZ, bytes == &oldFile.b ? 0.5 : 2.25);
        EXPECT_EQ(file.Remaining(), 0u);
    }
    // A field list entry with count 3 counts once in N.
    cOrdered r;
    // The version 576 layout holds nX, bY, dZ and nArr. The array is one entry whose count is 3.
    EXPECT_EQ(r.Layout(576).fields.size(), 4u);
    EXPECT_EQ(r.Layout(576).fields[3].count, 3u);
}

TEST(RecordBody, WritingAnOlderVersionWritesItsLayout) {
    cOrdered r;
    r.m_nX = 3;
    r.m_bY = 4;
    std::vector<uint8_t> bytes;
    {
        // While the scope lasts, Save writes the version 200 layout: bY before nX, and four zero
        // bytes where oldZ is discarded.
        cScopedSaveVersion old(200);
        bytes = SaveToBytes(r);
    }
    cBytes expect;
    expect.U32(200).U32(4).U8(4).U16(3).I32(0).I32(0).I32(0).I32(0).U32(0);
    EXPECT_EQ(bytes, expect.b);
}

TEST(RecordBody, ClearAndCopyFromCoverRegisteredMembersOnly) {
    cTree a, b;
    a.m_nValue = 5;
    a.m_strText = "t";
    a.m_ints = {1};
    b.CopyFrom(a);
    EXPECT_EQ(b.m_nValue, 5);
    EXPECT_EQ(b.m_strText, "t");
    EXPECT_TRUE(b.m_ints.empty());
    // Clear sets registered members to zero, not to their initializers. This is why cLeaf's m_nA,
    // which starts at 7, reads 0 after y.Clear() below.
    a.Clear();
    EXPECT_EQ(a.m_nValue, 0);
    EXPECT_EQ(a.m_strText, "");
    EXPECT_EQ(a.m_ints.size(), 1u);
    // A copied record designates its own members.
    cLeaf x;
    x.m_nA = 1;
    cLeaf y = x;
    y.m_nA = 2;
    y.Clear();
    EXPECT_EQ(x.m_nA, 1);
    EXPECT_EQ(y.m_nA, 0);
}

TEST(RecordTail, EveryElementRoundTrips) {
    cTree t;
    t.m_nValue = -3;
    t.m_strText = "root";
    t.m_list.resize(2);
    t.m_list[1].m_strName = "second";
    t.m_tagged.resize(1);
    t.m_opt.emplace();
    t.m_opt->m_nA = 11;
    t.m_single.m_nB = 12;
    t.m_ints = {1, -2, 3};
    t.m_shorts = {-1, 2};
    t.m_bytes = {9, 8};
    t.m_texts = {"a", "", "c"};
    t.m_wSmall = 0xBEEF;
    for (int i = 0; i < 6; ++i) t.m_raw[i] = static_cast<uint8_t>(i + 1);
    // The bytes cover every kind of tail element. Loading them and saving again must give the same
    // bytes, so no element is lost or reordered.
    std::vector<uint8_t> bytes = SaveToBytes(t);
    // The trailer comes last.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()), (std::vector<uint8_t>{0x15, 0xCD, 0x5B, 0x07}));

    cTree back;
    cDataReader r = ReaderOver(bytes);
    back.Load(r);
    ASSERT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_EQ(back.afterLoads, 1);
    EXPECT_EQ(back.m_list.size(), 2u);
    EXPECT_EQ(back.m_list[1].m_strName, "second");
    ASSERT_TRUE(back.m_opt.has_value());
    EXPECT_EQ(back.m_opt->m_nA, 11);
    EXPECT_EQ(back.m_single.m_nB, 12);
    EXPECT_EQ(back.m_ints, t.m_ints);
    EXPECT_EQ(back.m_shorts, t.m_shorts);
    EXPECT_EQ(back.m_bytes, t.m_bytes);
    EXPECT_EQ(back.m_texts, t.m_texts);
    EXPECT_EQ(back.m_wSmall, 0xBEEF);
    EXPECT_EQ(back.m_raw[5], 6);
    EXPECT_EQ(back.m_nTrailer, 123456789u);
    EXPECT_EQ(SaveToBytes(back), bytes);
}

TEST(RecordTail, TaggedListIgnoresTagsAndOptionalAbsentResets) {
    cTree t;
    t.m_tagged.resize(2);
    t.m_opt.emplace();
    std::vector<uint8_t> bytes = SaveToBytes(t);
    // Put a non-zero tag in front of the first tagged element.
    cTree probe;
    cDataWriter w(true);
    probe.SaveBody(w);
    size_t listStart = w.Bytes().size();  // u32 0 for the empty `list`
    // Skips the 4-byte count of the empty list and the 4-byte count of tagged, landing on the
    // first tagged element's tag. Loading still gives two elements.
    size_t tagAt = listStart + 4 + 4;
    bytes[tagAt] = 0x77;
    cTree back;
    // The optional starts empty and becomes present because the file says so.
    back.m_opt.reset();
    cDataReader r = ReaderOver(bytes);
    back.Load(r);
    ASSERT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(back.m_tagged.size(), 2u);
    EXPECT_TRUE(back.m_opt.has_value());

    t.m_opt.reset();
    cTree again;
    again.m_opt.emplace();
    // Saved with the optional absent, the load empties an optional that was set before.
    cDataReader r2 = ReaderOver(SaveToBytes(t));
    again.Load(r2);
    EXPECT_FALSE(again.m_opt.has_value());
}

TEST(RecordList, ResizesWithPrototypeAndReusesKeptElements) {
    // Version 208 bodies lack nB: kept elements keep theirs, new ones get the default.
    cBytes f;
    f.U32(208).U32(3);
    // Each element body is N=1, nA=i and M=0. The single version 208 word at the head of the list
    // applies to all three elements.
    for (int i = 0; i < 3; ++i) f.U32(1).I32(i).U32(0);
    std::vector<cLeaf> list(1);
    // Element 0 is reused, so its nB=55 survives a 208 body. Elements 1 and 2 are new and get
    // nB=0.
    list[0].m_nB = 55;
    cDataReader r = ReaderOver(f.b);
    LoadRecordList(list, r);
    ASSERT_FALSE(r.Failed()) << r.Error();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].m_nB, 55);
    EXPECT_EQ(list[1].m_nB, 0);
    EXPECT_EQ(list[2].m_nA, 2);

    cBytes none;
    none.U32(576).U32(0);
    cDataReader r0 = ReaderOver(none.b);
    // A count of 0 empties the list without failing.
    LoadRecordList(list, r0);
    EXPECT_FALSE(r0.Failed());
    EXPECT_TRUE(list.empty());

    // Fields the body leaves out keep the prototype's values in new elements.
    cBytes partial;
    // One element with N=0 and M=0: the new element keeps cLeaf's initial nA of 7.
    partial.U32(576).U32(1).U32(0).U32(0);
    cDataReader r1 = ReaderOver(partial.b);
    LoadRecordList(list, r1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_nA, 7);
}

struct cBadCase {
    const char* what;
    std::vector<uint8_t> bytes;
};

// Each damaged input must leave the reader failed with a non-empty error. A 2-byte file already
// fails in OpenMemory, so Load is skipped for it.
TEST(RecordBadInput, EveryDamageEndsTheLoadCleanly) {
    std::vector<cBadCase> cases = {
        {"no version word", cBytes().U16(576).b},
        {"no field count", cBytes().U32(576).b},
        {"fields cut short", cBytes().U32(576).U32(2).I32(1).U16(0).b},
        {"more fields than registered", cBytes().U32(576).U32(3).I32(1).I32(2).I32(3).U32(0).b},
        {"more fields than version 208 registers", cBytes().U32(208).U32(2).I32(1).I32(2).U32(0).b},
        {"more texts than registered", cBytes().U32(576).U32(0).U32(2).Text("a").Text("b").b},
        {"text longer than the file", cBytes().U32(576).U32(0).U32(1).U32(0x7FFFFFFF).U32(0).b},
        {"text of 2^32-1 bytes", cBytes().U32(576).U32(0).U32(1).U32(0xFFFFFFFF).b},
        {"text cut short", cBytes().U32(576).U32(0).U32(1).U32(10).U32(0x41414141).b},
    };
    for (const cBadCase& c : cases) {
        cLeaf leaf;
        cDataReader r;
        r.OpenMemory(c.bytes, c.what, true);
        if (!r.Failed()) leaf.Load(r);
        EXPECT_TRUE(r.Failed()) << c.what;
        EXPECT_FALSE(r.Error().empty()) << c.what;
    }
}

TEST(RecordBadInput, AbsurdCountsFailBeforeAllocating) {
    std::vector<cBadCase> cases = {
        {"child list of 2^32-1", cBytes().U32(576).U32(0xFFFFFFFF).b},
        {"child list longer than the bytes", cBytes().U32(576).U32(3).U32(0).U32(0).U32(0).b},
    };
    for (const cBadCase& c : cases) {
        std::vector<cLeaf> list;
        cDataReader r = ReaderOver(c.bytes, c.what);
        LoadRecordList(list, r);
        EXPECT_TRUE(r.Failed()) << c.what;
        // The count is checked against the bytes left before the list grows, so at most one
        // element is made.
        EXPECT_LE(list.size(), 1u) << c.what;
    }
    // Tail lists of every kind.
    cTree t;
    cDataWriter w(true);
    t.SaveBody(w);
    std::vector<uint8_t> head = w.Bytes();
    const char* tails[] = {"list", "ints"};
    for (int which = 0; which < 2; ++which) {
        cBytes f;
        f.Raw(head);
        // The three zero counts (list, tagged, opt) and the zero words that follow (single) are
        // written first. This makes the huge count fall on ints instead of list.
        if (which == 1) f.U32(0).U32(0).U32(0).Raw(cBytes().U32(0).U32(0).U32(0).U32(0).b);
        // 0x40000000 elements cannot fit in the bytes that follow, so the load must fail before
        // growing the list.
        f.U32(0x40000000);
        cTree back;
        cDataReader r = ReaderOver(f.b, tails[which]);
        back.Load(r);
        EXPECT_TRUE(r.Failed()) << tails[which];
        EXPECT_TRUE(back.m_ints.empty());
        EXPECT_EQ(back.afterLoads, 0) << "conversions do not run over a failed load";
    }
}

TEST(RecordBadInput, ErrorNamesThePlaceInTheTree) {
    cTree t;
    t.m_list.resize(3);
    std::vector<uint8_t> bytes = SaveToBytes(t);
    cBytes head;
    // The head is version 576, N=1, nValue, M=1 and the empty text. Each cLeaf body after it is 20
    // bytes (N, two i32, M, text), so 4 + 2*20 + 6 cuts 6 bytes into list[2].
    head.U32(576).U32(1).I32(0).U32(1).Text("");
    // Cut inside the third list element.
    bytes.resize(head.b.size() + 4 + 2 * 20 + 6);
    cTree back;
    cDataReader r = ReaderOver(bytes);
    back.Load(r);
    ASSERT_TRUE(r.Failed());
    EXPECT_NE(r.Error().find("list[2]"), std::string::npos) << r.Error();
}

TEST(RecordFile, SaveFileLoadFileAndMissingFile) {
    std::string dir = ::testing::TempDir() + "quorvel_record_file";
    // Uses the shell to start each run from an empty directory.
    std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    cLeaf leaf, back;
    leaf.m_nA = 5;
    leaf.m_strName = "file";
    std::string path = dir + "/leaf.dat";
    // SaveFile and LoadFile return 1 on success. LoadFile returns 0 for a missing file and for an
    // empty path.
    ASSERT_EQ(leaf.SaveFile(path, ePathTrust::Player), 1);
    ASSERT_EQ(back.LoadFile(path, ePathTrust::Player), 1);
    EXPECT_EQ(back.m_strName, "file");
    EXPECT_EQ(back.LoadFile(dir + "/missing.dat", ePathTrust::Player), 0);
    EXPECT_EQ(back.LoadFile("", ePathTrust::Player), 0);

    std::vector<cLeaf> list(4);
    ASSERT_TRUE(SaveRecordListFile(dir + "/list.dat", list, nullptr, ePathTrust::Player));
    std::vector<cLeaf> listBack;
    std::string error;
    ASSERT_TRUE(LoadRecordListFile(dir + "/list.dat", listBack, &error, ePathTrust::Player)) << error;
    EXPECT_EQ(listBack.size(), 4u);
}

TEST(RecordFile, KeepOnFailureLeavesTheRecordAlone) {
    std::string dir = ::testing::TempDir() + "quorvel_record_keep";
    std::string cmd = "rm -rf '" + dir + "' && mkdir -p '" + dir + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // The file claims N=2 but holds only one i32, so the load fails partway.
    std::vector<uint8_t> bad = cBytes().U32(576).U32(2).I32(9).b;
    ASSERT_TRUE(SaveFileAtomically(dir + "/bad.dat", std::string(bad.begin(), bad.end())));
    cLeaf leaf;
    leaf.m_nA = 1;
    // The failed load returns 0, and the record keeps m_nA=1 instead of the partly read value.
    EXPECT_EQ(LoadFileKeepOnFailure(leaf, dir + "/bad.dat", ePathTrust::Player), 0);
    EXPECT_EQ(leaf.m_nA, 1);
}

}  // namespace
