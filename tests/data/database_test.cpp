// The database records: round trips, conversions of older files, the
// reversed effect tables and LoadAll.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "byte_builder.h"
#include "core/error_box.h"
#include "data/database.h"
#include "game_folder.h"
#include "round_trip.h"
#include "text/sjis_text.h"

namespace {

TEST(DatabaseFiles, EveryKindRoundTrips) {
    // Each of the ten record kinds is saved and loaded back with twenty different fill seeds.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        ExpectRoundTrip<cRecordListFile<cAnimeSetData>>(seed);
        ExpectRoundTrip<cRecordListFile<cAnimeData>>(seed);
        ExpectRoundTrip<cRecordListFile<cBmpCharaExcData>>(seed);
        ExpectRoundTrip<cRecordListFile<cSwordTypeData>>(seed);
        ExpectRoundTrip<cRecordListFile<cEffectData>>(seed);
        ExpectRoundTrip<cRecordListFile<cCharaEffectData>>(seed);
        ExpectRoundTrip<cRecordListFile<cScrEffectData>>(seed);
        ExpectRoundTrip<cRecordListFile<cPictureData>>(seed);
        ExpectRoundTrip<cRecordListFile<cSoundData>>(seed);
        ExpectRoundTrip<cRecordListFile<cBgmData>>(seed);
    }
}

TEST(DatabaseFiles, FieldCountsOfTheCurrentVersion) {
    // Layout lists the fields stored at a given version. A sword frame has two fewer at 137 than
    // at 576, and an animation has none at 54.
    EXPECT_EQ(cSwordFrameData().Layout(576).fields.size(), 10u);
    EXPECT_EQ(cSwordFrameData().Layout(137).fields.size(), 8u);
    EXPECT_EQ(cScrEffectData().Layout(576).fields.size(), 2u);  // nParam is one field of five
    EXPECT_EQ(cAnimeData().Layout(54).fields.size(), 0u);
    EXPECT_EQ(cBmpCharaExcData().Layout(171).fields.size(), 1u);
}

// Writes `records` as a collection file of `version` and reads it back.
template <class T>
std::vector<T> ThroughVersion(uint32_t version, std::vector<T> records) {
    std::vector<uint8_t> bytes;
    {
        // The older save version holds only inside the braces, so the read below runs under the
        // usual setting and must still report the file's version.
        cScopedSaveVersion old(version);
        cRecordListFile<T> file;
        file.records = std::move(records);
        bytes = ContentBytes(file);
    }
    cRecordListFile<T> back;
    cDataReader r;
    EXPECT_TRUE(r.OpenMemory(bytes, "bytes", true) && LoadDataContent(r, back)) << r.Error();
    EXPECT_EQ(r.Version(), version);
    return back.records;
}

TEST(DatabaseConversions, GroupIsAbsentAt150AndZeroedBefore153) {
    cBgmData bgm;
    bgm.m_nGroup = 5;
    bgm.m_strName = "m";
    // Group is lost for versions 150 to 152 and kept from 153 on.
    for (uint32_t version : {150u, 151u, 152u}) {
        std::vector<cBgmData> back = ThroughVersion<cBgmData>(version, {bgm});
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].m_nGroup, 0) << version;
        EXPECT_EQ(back[0].m_strName, "m");
    }
    EXPECT_EQ(ThroughVersion<cBgmData>(153, {bgm})[0].m_nGroup, 5);
    cEffectData effect;
    effect.m_nGroup = 3;
    effect.m_nWidth = 64;
    effect.m_Frames.resize(2);
    std::vector<cEffectData> e = ThroughVersion<cEffectData>(150, {effect});
    EXPECT_EQ(e[0].m_nGroup, 0);
    EXPECT_EQ(e[0].m_nWidth, 64);
    EXPECT_EQ(e[0].m_Frames.size(), 2u);
    // At 137 a sword frame loses its mirror X, which is one of the fields missing from that
    // version's layout, but keeps its time.
    cSwordTypeData sword;
    sword.m_nGroup = 3;
    sword.m_Frames.resize(1);
    sword.m_Frames[0].m_nMirrorX = 7;
    sword.m_Frames[0].m_nTime = 9;
    std::vector<cSwordTypeData> s = ThroughVersion<cSwordTypeData>(137, {sword});
    EXPECT_EQ(s[0].m_nGroup, 0);
    EXPECT_EQ(s[0].m_Frames[0].m_nMirrorX, 0);
    EXPECT_EQ(s[0].m_Frames[0].m_nTime, 9);
}

TEST(DatabaseConversions, AnimationSetOf118GetsFourAnimations) {
    cAnimeSetData set;
    set.m_nParam3 = 6;
    set.m_Anime.resize(2);
    set.m_Anime[0].m_strName = "a";
    set.m_Anime[1].m_Frames.resize(3);
    // A version-118 set with two animations loads with four. The file's two come first, then two
    // new ones with Shift-JIS names, one frame and bParam 1, and m_nParam3 is reset to 0.
    std::vector<cAnimeSetData> back = ThroughVersion<cAnimeSetData>(118, {set});
    ASSERT_EQ(back.size(), 1u);
    const cAnimeSetData& loaded = back[0];
    EXPECT_EQ(loaded.m_nParam3, 0);
    ASSERT_EQ(loaded.m_Anime.size(), 4u);
    EXPECT_EQ(loaded.m_Anime[0].m_strName, "a");
    EXPECT_EQ(loaded.m_Anime[1].m_Frames.size(), 3u);
    EXPECT_EQ(loaded.m_Anime[2].m_strName, Utf8ToSjis("飛行"));
    EXPECT_EQ(loaded.m_Anime[3].m_strName, Utf8ToSjis("飛行移動"));
    // The added ones are new animations: one frame, bParam 1.
    EXPECT_EQ(loaded.m_Anime[3].m_Frames.size(), 1u);
    EXPECT_EQ(loaded.m_Anime[3].m_bParam, 1);

    // 127 cuts a longer list and renames; 128 keeps what the file holds.
    set.m_Anime.resize(6);
    set.m_Anime[2].m_strName = "x";
    EXPECT_EQ(ThroughVersion<cAnimeSetData>(127, {set})[0].m_Anime.size(), 4u);
    EXPECT_EQ(ThroughVersion<cAnimeSetData>(127, {set})[0].m_Anime[2].m_strName, Utf8ToSjis("飛行"));
    EXPECT_EQ(ThroughVersion<cAnimeSetData>(128, {set})[0].m_Anime.size(), 6u);
    EXPECT_EQ(ThroughVersion<cAnimeSetData>(128, {set})[0].m_Anime[2].m_strName, "x");
}

TEST(DatabaseConversions, NewRecordsHaveTheirDefaults) {
    cAnimeSetData set;
    ASSERT_EQ(set.m_Anime.size(), 4u);
    EXPECT_EQ(set.m_Anime[0].m_strName, Utf8ToSjis("立ち"));
    EXPECT_EQ(set.m_Anime[1].m_strName, Utf8ToSjis("立ち移動"));
    EXPECT_EQ(set.m_nParam1, 4);
    EXPECT_EQ(set.m_nParam2, 8);
    cAnimeData anime;
    EXPECT_EQ(anime.m_Frames.size(), 1u);
    EXPECT_EQ(anime.m_bParam, 1);
    // An animation older than 55 has none of the three settings.
    std::vector<cAnimeData> old = ThroughVersion<cAnimeData>(54, {anime});
    EXPECT_EQ(old[0].m_bParam, 1);
}

TEST(DatabaseConversions, EffectParametersBefore511) {
    struct cCase {
        int kind, param;
        int32_t screen, chara;  // -1: unchanged
    };
    // For files older than 511, the kind decides which parameter is rewritten and to what. Kind 6
    // sets screen parameter 4 to 8 and leaves the character effect alone, kind 10 sets parameter 3
    // to 8 on screen and 2 on characters, and kind 1 changes nothing.
    const cCase cases[] = {{4, 4, -1, 2}, {5, 4, -1, 2}, {6, 4, 8, -1}, {7, 4, 10, -1}, {10, 3, 8, 2}, {1, 4, -1, -1}};
    for (const cCase& c : cases) {
        cScrEffectData scr;
        cCharaEffectData chara;
        scr.m_nKind = chara.m_nKind = c.kind;
        // Every parameter starts at 99, so any value other than 99 shows a conversion.
        for (int i = 0; i < 5; ++i) scr.m_nParam[i] = chara.m_nParam[i] = 99;
        cScrEffectData s = ThroughVersion<cScrEffectData>(510, {scr})[0];
        cCharaEffectData h = ThroughVersion<cCharaEffectData>(510, {chara})[0];
        EXPECT_EQ(s.m_nParam[c.param], c.screen < 0 ? 99 : c.screen) << "screen kind " << c.kind;
        EXPECT_EQ(h.m_nParam[c.param], c.chara < 0 ? 99 : c.chara) << "chara kind " << c.kind;
        EXPECT_EQ(ThroughVersion<cScrEffectData>(511, {scr})[0].m_nParam[c.param], 99);
    }
}

TEST(DatabaseDerived, ReversedEffectsExchangeStartAndEnd) {
    cScrEffectData move;
    move.m_nKind = 1;
    int32_t p[5] = {10, 1, 2, 3, 4};
    std::copy(p, p + 5, move.m_nParam);
    cScrEffectData r = ReversedScrEffect(move);
    // For kind 1, parameter 0 stays and the pairs 1–2 and 3–4 exchange: {10, 1, 2, 3, 4} becomes
    // {10, 3, 4, 1, 2}.
    EXPECT_EQ(std::vector<int32_t>(r.m_nParam, r.m_nParam + 5), (std::vector<int32_t>{10, 3, 4, 1, 2}));
    for (int kind : {2, 3, 8}) {
        cScrEffectData shake = move;
        shake.m_nKind = kind;
        // Kinds 2, 3 and 8 keep parameter 1 where it was.
        EXPECT_EQ(ReversedScrEffect(shake).m_nParam[1], 1) << kind;
    }
    cScrEffectData wave = move;
    wave.m_nKind = 6;
    cScrEffectData waveBack = ReversedScrEffect(wave);
    // Kind 6 exchanges only parameters 1 and 2.
    EXPECT_EQ(std::vector<int32_t>(waveBack.m_nParam, waveBack.m_nParam + 5), (std::vector<int32_t>{10, 2, 1, 3, 4}));
    cCharaEffectData blink, burst;
    blink.m_nKind = 14;
    burst.m_nKind = 1;
    std::copy(p, p + 5, blink.m_nParam);
    std::copy(p, p + 5, burst.m_nParam);
    EXPECT_EQ(ReversedCharaEffect(blink).m_nParam[1], 1);
    EXPECT_EQ(ReversedCharaEffect(burst).m_nParam[1], 2);

    cDatabase db;
    db.m_ScrEffect = {move, wave};
    db.m_CharaEffect = {burst};
    int built = 0;
    // BuildDerivedTables runs the added builder after the reversed tables are filled, so it sees
    // both reversed screen effects.
    db.AddDerivedTableBuilder([&](cDatabase& d) { built = static_cast<int>(d.m_ScrEffectBack.size()); });
    db.BuildDerivedTables();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(db.ScrEffectBack(1).m_nParam[1], 2);
    EXPECT_EQ(db.CharaEffectBack(0).m_nParam[2], 1);
}

// boxes holds the message texts shown during a test in the game folder.
class DatabaseLoadAll : public cGameFolderTest {};

TEST_F(DatabaseLoadAll, ReadsTheTenFilesAndStopsAtTheFirstMissing) {
    MakeDir("data/database");
    std::vector<cBgmData> bgm(3);
    // The CR LF in this name loads back as a bare LF.
    bgm[1].m_strName = "a\r\nb";
    cFillOptions o;
    std::vector<cAnimeSetData> sets(2);
    for (const std::string& name : cDatabase::FileNames()) {
        if (name == "Picture.dat") continue;
        std::string path = "data\\database\\" + name;
        if (name == "Bgm.dat") {
            ASSERT_TRUE(SaveRecordListFile(path, bgm));
        } else if (name == "AnimeSet.dat") {
            ASSERT_TRUE(SaveRecordListFile(path, sets));
        } else {
            // These files are just a version word and a record count of 0.
            WriteFile("data/database/" + name, cBytes().U32(576).U32(0).b);
        }
    }
    cDatabase db;
    EXPECT_FALSE(db.LoadAll());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "data\\database\\Picture.dat のロードに失敗！");
    // AnimeSet.dat was read before the missing file. Bgm.dat exists but was not loaded.
    EXPECT_EQ(db.m_AnimeSet.size(), 2u);  // read before the failure
    EXPECT_TRUE(db.m_Bgm.empty());

    // The three Bgm records written as Picture.dat load as three pictures.
    ASSERT_TRUE(SaveRecordListFile("data\\database\\Picture.dat", bgm));
    boxes.clear();
    cDatabase all;
    EXPECT_TRUE(all.LoadAll());
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(all.BgmCount(), 3);
    EXPECT_EQ(all.Bgm(1).m_strName, "a\nb");
    EXPECT_EQ(all.PictureCount(), 3);
    EXPECT_EQ(all.SoundCount(), 0);
}

TEST_F(DatabaseLoadAll, DamagedFileFailsWithTheSameMessage) {
    MakeDir("data/database");
    for (const std::string& name : cDatabase::FileNames())
        WriteFile("data/database/" + name, cBytes().U32(576).U32(0).b);
    // Anime.dat declares a million animations in twelve bytes.
    WriteFile("data/database/Anime.dat", cBytes().U32(576).U32(1000000).U32(0).b);
    cDatabase db;
    EXPECT_FALSE(db.LoadAll());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "data\\database\\Anime.dat のロードに失敗！");
}

}  // namespace
