// "ピクチャーの表示", "エフェクトの実行", "グラフィックの変更" and
// "キャラエフェクトの実行": sizes, places, IDs, waits, and what a picture or
// effect that cannot be shown does.
#include <gtest/gtest.h>

#include "stage/presentation/placement.h"
#include "stage/presentation/show_world.h"

namespace {

// Indexes into the 14 picture parameters, in the order that Picture in show_world.h lists them.
enum { PIC = 0, POS, BX, BY, DX, DY, LAYER, SIZE, DISPLAY, TIME, WAIT, FIXED, USE_ID, ID };

// Starts all 14 parameters at zero except SIZE at 100, which is full size, then sets each listed
// index; p.at throws on an index outside 0..13.
std::vector<int32_t> Params(std::initializer_list<std::pair<int, int32_t>> set) {
    std::vector<int32_t> p(14, 0);
    p[SIZE] = 100;
    for (auto [i, v] : set) p.at(static_cast<size_t>(i)) = v;
    return p;
}

// An effect of 64 x 48 cells with two frames of 1 and 2 tenths.
void AddEffect(cWorldHarness& h) {
    // Two entries so that effect number 1 exists; entry 0 stays default.
    h.db.m_Effect.resize(2);
    cEffectData& e = h.db.m_Effect[1];
    e.m_nWidth = 64;
    e.m_nHeight = 48;
    e.m_Frames.resize(2);
    e.m_Frames[0].m_nTime = 1;
    // Frame 0 shows cell 0 for 1 tenth and frame 1 shows cell 1 for 2 tenths, so a whole run is 3
    // tenths, or 18 frames.
    e.m_Frames[1].m_nValue = 1;
    e.m_Frames[1].m_nTime = 2;
}

}  // namespace

TEST(PictureCommand, SizePlaceLayerAndId) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    const double camX = s.W().m_axis[AXIS_X].m_dPosition, camY = s.W().m_axis[AXIS_Y].m_dPosition;
    // Picture 2 is 33 x 20, so at 50% it is 16.5 x 10. Position 0 centres it on the 640 x 480
    // screen: camera + 320 - 17/2, giving 8, and camera + 240 - 10/2.
    s.Run(Picture(Params({{PIC, 2}, {SIZE, 50}, {USE_ID, 1}, {ID, 4}})));
    const cPictureItem& half = s.P().vPictures.at(0);
    EXPECT_EQ(half.nWidth, 17);  // 16.5 rounds away from zero
    EXPECT_EQ(half.nHeight, 10);
    EXPECT_TRUE(half.bScaled);
    EXPECT_EQ(half.nLayer, PICTURE_BACK);
    EXPECT_DOUBLE_EQ(half.dX, camX + 320 - 8);
    EXPECT_DOUBLE_EQ(half.dY, camY + 240 - 5);

    // POS 4 places by block and dot: x = (2 + 10) * 32 + 1 = 385 and y = (3 + 10) * 32 = 416. SIZE
    // stays 100, so the picture is not scaled.
    s.Run(Picture(Params({{PIC, 1}, {POS, 4}, {BX, 2}, {BY, 3}, {DX, 1}, {LAYER, 1}})));
    EXPECT_DOUBLE_EQ(s.P().vPictures.at(1).dX, (2 + 10) * 32 + 1);
    EXPECT_DOUBLE_EQ(s.P().vPictures.at(1).dY, (3 + 10) * 32);
    EXPECT_FALSE(s.P().vPictures.at(1).bScaled);

    // The same ID: the new picture takes the old one's place; picture 0 with
    // the ID erases it; picture 0 without an ID erases all.
    s.Run(Picture(Params({{PIC, 1}, {USE_ID, 1}, {ID, 4}})));
    // Still two pictures, because the one with ID 4 was replaced rather than added.
    ASSERT_EQ(s.P().vPictures.size(), 2u);
    EXPECT_EQ(s.P().vPictures.at(0).nPicture, 1);
    EXPECT_EQ(s.P().vPictures.at(0).nId, 4);
    // No picture has ID 5, so erasing by that ID removes nothing.
    s.Run(Picture(Params({{PIC, 0}, {USE_ID, 1}, {ID, 5}})));
    EXPECT_EQ(s.P().vPictures.size(), 2u);
    s.Run(Picture(Params({{PIC, 0}, {USE_ID, 1}, {ID, 4}})));
    EXPECT_EQ(s.P().vPictures.size(), 1u);
    // Params({}) gives picture 0 with USE_ID 0, which erases every picture.
    s.Run(Picture(Params({})));
    EXPECT_TRUE(s.P().vPictures.empty());
}

TEST(PictureCommand, APictureThatCannotBeShownIsLeftOut) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    // db.m_Picture has 4 entries, but the services know sizes only for pictures 1 and 2.
    s.Run(Picture(Params({{PIC, 3}})));   // in the database, but no bitmap
    s.Run(Picture(Params({{PIC, 40}})));  // past the database
    s.Run(Picture(Params({{PIC, -1}})));
    // Picture 1 exists, but position 9 has no meaning, so nothing is shown.
    s.Run(Picture(Params({{PIC, 1}, {POS, 9}})));
    EXPECT_TRUE(s.P().vPictures.empty());
}

TEST(PictureCommand, AWaitingPictureGoesWhenItsWaitEnds) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    // The sentinel shows whether onWait ran at all.
    int remaining = -99;
    s.services.onWait = [&] { remaining = s.P().vPictures.at(0).nRemaining; };
    // A time of 3 tenths is 3 * 6 = 18 frames. WAIT 1 makes the command ask for a wait of that
    // length.
    s.Run(Picture(Params({{PIC, 1}, {DISPLAY, 2}, {TIME, 3}, {WAIT, 1}})));
    ASSERT_EQ(s.services.vWaits.size(), 1u);
    EXPECT_EQ(s.services.vWaits[0].nKind, WAIT_PICTURE);
    EXPECT_FALSE(s.services.vWaits[0].bKey);
    EXPECT_EQ(s.services.vWaits[0].nCount, 18);
    // When the wait begins, the picture still has all 18 frames; RunWait then plays 18 wait
    // frames, which remove it.
    EXPECT_EQ(remaining, 18);
    EXPECT_TRUE(s.P().vPictures.empty());
    // Time 0 turns the wait into a key wait; RunWait plays nKeyFrames, which is 15, and the
    // picture is gone afterwards.
    s.Run(Picture(Params({{PIC, 1}, {WAIT, 1}})));
    EXPECT_TRUE(s.services.vWaits.at(1).bKey);
    EXPECT_TRUE(s.P().vPictures.empty());
}

TEST(PictureCommand, AFixedPictureKeepsItsFirstScreenPlace) {
    cShowWorld s;
    // Widens the stage to 80 columns and extends the floor, so the hero can move 400 dots right
    // and the camera follows.
    s.stage.stage.m_nWidth = 80;
    s.stage.Row(14, 40, 79);
    ASSERT_TRUE(s.Start());
    s.Run(Picture(Params({{PIC, 1}, {FIXED, 1}})));
    s.Run(Picture(Params({{PIC, 1}})));
    // The first frame places the pictures and fixes the screen spot of the picture with FIXED set.
    s.h->Frames(1);
    const cPictureItem fixed = s.P().vPictures.at(0);
    ASSERT_TRUE(fixed.bPlaced);
    s.Hero().MoveTo(s.Hero().m_dX + 400, s.Hero().m_dY);
    s.h->Frames(1);
    EXPECT_EQ(s.P().vPictures.at(0).nScreenX, fixed.nScreenX);
    // After the camera moves right, the unfixed picture's world position lands further left on
    // screen, while the fixed one stays put.
    EXPECT_LT(ScreenX(s.W(), s.P().vPictures.at(1).dX), fixed.nScreenX);
}

TEST(EffectCommand, SizedPlacedAndWaitedFor) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    AddEffect(*s.h);
    s.W().BuildTables();
    cStageChara& walker = s.Walker();
    // Effect 1 at position 1 and 50% size: 64 x 48 becomes 32 x 24, centred on the walker's 32-dot
    // cell, so x = cell + 16 - 16 and y = cell + 16 - 12.
    s.Run(Command(CMD_EFFECT, {1, 1, 0, 0, 0, 0, 50, 0}), &walker);
    ASSERT_EQ(s.W().m_vEffects.size(), 1u);
    const cRunningEffect& e = s.W().m_vEffects[0];
    EXPECT_EQ(e.nWidth, 32);
    EXPECT_EQ(e.nHeight, 24);
    EXPECT_TRUE(e.bScaled);
    EXPECT_DOUBLE_EQ(e.dX, walker.CellX() + 16 - 16);
    EXPECT_DOUBLE_EQ(e.dY, walker.CellY() + 16 - 12);

    // Waiting: the game stands still for the whole effect, which plays meanwhile.
    int cellAtWait = -1;
    s.services.onWait = [&] { cellAtWait = s.W().m_vEffects.back().nValue; };
    // Position 2 with the last parameter at 1 waits for the effect's 1 + 2 tenths, which is 18
    // frames.
    s.Run(Command(CMD_EFFECT, {1, 2, 0, 0, 0, 0, 100, 1}));
    ASSERT_EQ(s.services.vWaits.size(), 1u);
    EXPECT_EQ(s.services.vWaits[0].nKind, WAIT_EFFECT);
    EXPECT_EQ(s.services.vWaits[0].nCount, 18);
    EXPECT_EQ(cellAtWait, 0);
    EXPECT_EQ(s.W().m_vEffects.size(), 1u);   // it played to its end during the wait
    EXPECT_EQ(s.W().m_vEffects[0].nValue, 0);  // the other one stood still

    // Effect 0 erases every running effect.
    s.Run(Command(CMD_EFFECT, {0}));
    EXPECT_TRUE(s.W().m_vEffects.empty());
    s.Run(Command(CMD_EFFECT, {5, 0, 0, 0, 0, 0, 100, 0}));  // past the database
    s.Run(Command(CMD_EFFECT, {1, 7, 0, 0, 0, 0, 100, 0}));  // a place without meaning
    EXPECT_TRUE(s.W().m_vEffects.empty());
}

TEST(GraphicCommand, TheGraphicAndItsRecordCopyChange) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    // The number 70000 is clamped to 32767, while column -3 passes through; the walker's data copy
    // is changed too.
    s.Run(Command(CMD_GRAPHIC, {4, 70000, -3}), &s.Walker());
    const cGraphicRef& g = s.Walker().m_status.graphic;
    EXPECT_EQ(g.nSheet, 4);
    EXPECT_EQ(g.nNumber, 32767);  // kept inside the reference's range
    EXPECT_EQ(g.nColumn, -3);
    EXPECT_EQ(s.Walker().m_data.m_nGraphic, 32767);
    // Without a character, the command runs on the hero and changes the hero's record sheet.
    s.Run(Command(CMD_GRAPHIC, {2, 5, 1}));
    EXPECT_EQ(s.Hero().m_record.m_nGraphicSheet, 2);
    EXPECT_EQ(s.Hero().m_status.graphic.nNumber, 5);
}

TEST(CharaEffectCommand, StartsAndEndsTheCharactersEffect) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    s.h->db.m_CharaEffect.resize(2);
    s.h->db.m_CharaEffect[1].m_nKind = 6;
    s.h->db.m_CharaEffect[1].m_nParam[0] = 10;
    s.h->db.m_CharaEffect[1].m_nParam[1] = 2;
    s.W().BuildTables();
    s.Run(Command(CMD_CHARA_EFFECT, {1, 0, 1}));
    EXPECT_EQ(s.Hero().m_nCharaEffect, 1);
    // Effect number 0 ends the hero's character effect.
    s.Run(Command(CMD_CHARA_EFFECT, {0, 0, 0}));
    EXPECT_EQ(s.Hero().m_nCharaEffect, 0);
    s.Run(Command(CMD_CHARA_EFFECT, {9, 0, 0}));  // past the database: nothing
    EXPECT_EQ(s.Hero().m_nCharaEffect, 0);
}
