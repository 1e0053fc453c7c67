// "メッセージ": making, updating and erasing messages by ID, waiting for
// them (key and time), held messages, where a window stands and how it
// follows, refreshing shown values.
#include <gtest/gtest.h>

#include "stage/presentation/show_world.h"
#include "text/sjis_text.h"

namespace {

enum { POS = 0, BX, BY, DX, DY, INSIDE, DISPLAY, TIME, WAIT, SUBST, FIXED, REFRESH, USE_ID, ID, WINDOW, ERASE, EVERY };

std::vector<int32_t> Params(std::initializer_list<std::pair<int, int32_t>> set) {
    std::vector<int32_t> p(17, 0);
    for (auto [i, v] : set) p.at(static_cast<size_t>(i)) = v;
    return p;
}

const cDisplayItem* ById(cShowWorld& s, int id) {
    const int i = s.P().DisplayWithId(id);
    return i < 0 ? nullptr : &s.P().vDisplay[static_cast<size_t>(i)];
}

}  // namespace

TEST(MessageCommand, AnIdUpdatesInPlaceOrReplacesAndErases) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    s.Run(Message("first", Params({{USE_ID, 1}, {ID, 7}, {DISPLAY, 1}})));
    s.Run(Message("other", Params({{USE_ID, 1}, {ID, 8}, {DISPLAY, 1}})));
    s.h->Frames(3);
    const cDisplayItem before = *ById(s, 7);
    ASSERT_EQ(before.nOpening, 0);  // shown until the stage ends: no opening

    // The same size: the same window, where it stood, with the new text.
    s.Run(Message("again", Params({{USE_ID, 1}, {ID, 7}, {DISPLAY, 1}})));
    const cDisplayItem& same = *ById(s, 7);
    EXPECT_EQ(s.P().DisplayWithId(7), 0);
    EXPECT_EQ(same.nSerial, before.nSerial);
    EXPECT_EQ(same.nRevision, before.nRevision + 1);
    EXPECT_EQ(SjisToUtf8(same.strText), "again");
    EXPECT_TRUE(same.bPlaced);
    EXPECT_EQ(same.nScreenX, before.nScreenX);

    // Another size: a new window in the old one's place in the list.
    s.Run(Message("a longer text", Params({{USE_ID, 1}, {ID, 7}, {DISPLAY, 1}})));
    EXPECT_EQ(s.P().DisplayWithId(7), 0);
    EXPECT_NE(ById(s, 7)->nSerial, before.nSerial);
    EXPECT_FALSE(ById(s, 7)->bPlaced);
    ASSERT_EQ(s.P().vDisplay.size(), 2u);

    // Erasing: by its ID; an ID that nobody has and an erase without an ID do nothing.
    s.Run(Message("", Params({{USE_ID, 1}, {ID, 9}, {ERASE, 1}})));
    s.Run(Message("", Params({{ERASE, 1}, {ID, 8}})));
    EXPECT_EQ(s.P().vDisplay.size(), 2u);
    s.Run(Message("", Params({{USE_ID, 1}, {ID, 7}, {ERASE, 1}})));
    ASSERT_EQ(s.P().vDisplay.size(), 1u);
    EXPECT_EQ(s.P().vDisplay[0].nId, 8);
}

TEST(MessageCommand, AKeyWaitOpensWithSoundAndGraceUnlessTheMessageIsHeld) {
    cShowWorld s;
    const std::vector<int32_t> key = Params({{WAIT, 1}});
    cCommandData first = Message("one", key), second = Message("two", key), third = Message("three", key);
    s.stage.stage.m_vCharas.front().m_vFlows.push_back(
        Flow(TRIGGER_ALWAYS, {first, second, Command(CMD_WAIT, {}, 0), third}));
    ASSERT_TRUE(s.Start());
    std::vector<int> openings;
    std::vector<std::vector<int>> sounds;
    s.services.onWait = [&] {
        const cDisplayItem& m = s.P().vDisplay.back();
        openings.push_back(m.bOpening);
        sounds.push_back(s.SystemSounds());
    };
    s.h->Frames(4);
    ASSERT_EQ(s.services.vWaits.size(), 3u);
    EXPECT_EQ(s.services.vWaits[0].nKind, WAIT_MESSAGE);
    EXPECT_TRUE(s.services.vWaits[0].bKey);
    EXPECT_FALSE(s.services.vWaits[0].bNoDelay);   // ten frames of grace
    EXPECT_TRUE(s.services.vWaits[1].bNoDelay);    // held: none
    EXPECT_FALSE(s.services.vWaits[2].bNoDelay);   // another command came between
    EXPECT_EQ(openings, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(sounds[0], std::vector<int>{11});
    EXPECT_TRUE(sounds[1].empty());                 // the held one is silent
    EXPECT_EQ(sounds[2], std::vector<int>{11});
    EXPECT_TRUE(s.P().vDisplay.empty());            // each goes when its wait ends
}

TEST(MessageCommand, AnItemsMessagesAreHeldAfterTheFirst) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    const std::vector<int32_t> key = Params({{WAIT, 1}});
    s.RunAsItem({Message("one", key), Message("two", key)});
    ASSERT_EQ(s.services.vWaits.size(), 2u);
    EXPECT_FALSE(s.services.vWaits[0].bNoDelay);
    EXPECT_TRUE(s.services.vWaits[1].bNoDelay);
}

TEST(MessageCommand, TimedMessagesCountDownAndWaitingOnesCountDuringTheWait) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    s.Run(Message("stays", Params({{DISPLAY, 2}, {TIME, 1}})));  // 6 frames
    int frames = 0;
    while (!s.P().vDisplay.empty() && frames < 20) {
        s.h->Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 7);  // shown at 6 .. 0, gone below 0

    s.Run(Message("waits", Params({{DISPLAY, 2}, {TIME, 2}})));
    s.P().vDisplay.back().bWait = 0;
    int left = -1;
    s.services.onWait = [&] { left = s.P().vDisplay.front().nRemaining; };
    s.Run(Message("timed", Params({{DISPLAY, 2}, {TIME, 2}, {WAIT, 1}})));
    ASSERT_EQ(s.services.vWaits.size(), 1u);
    EXPECT_FALSE(s.services.vWaits[0].bKey);
    EXPECT_EQ(s.services.vWaits[0].nCount, 12);
    EXPECT_EQ(left, 12);
    // The waiting message went with its wait; the other did not count while the game stood still.
    ASSERT_EQ(s.P().vDisplay.size(), 1u);
    EXPECT_EQ(s.P().vDisplay[0].nRemaining, 12);
}

TEST(MessageCommand, WindowsStandByTheirModesAndStayInsideTheScreen) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    s.h->Frames(1);
    const cHero& hero = s.Hero();
    const int cellX = static_cast<int>(hero.CellX() - s.W().m_axis[AXIS_X].m_dPosition);
    const int cellY = static_cast<int>(hero.CellY() - s.W().m_axis[AXIS_Y].m_dPosition);
    struct Case {
        const char* what;
        std::vector<int32_t> params;
        int x, y;
    } cases[] = {
        {"screen centre", Params({{DX, 5}}), 320 - 25 + 5, 240 - 9},
        {"above the hero", Params({{POS, 4}}), cellX + 16 - 25, cellY - 18},
        {"below the hero", Params({{POS, 5}, {DY, 2}}), cellX + 16 - 25, cellY + 32 + 2},
        {"on the hero", Params({{POS, 6}}), cellX + 16 - 25, cellY + 16 - 9},
        {"screen blocks", Params({{POS, 7}, {BX, 2}, {BY, 3}, {DX, 1}}), 65, 96},
        {"kept inside on the left and top", Params({{POS, 7}, {BX, -1}, {INSIDE, 1}}), 0, 20},
        {"kept inside on the right and bottom", Params({{POS, 7}, {BX, 19}, {BY, 15}, {INSIDE, 1}}), 640 - 50, 480 - 18},
        {"not moved while inside", Params({{POS, 7}, {BX, 18}, {BY, 14}, {INSIDE, 1}}), 576, 448},
    };
    for (const Case& c : cases) {
        s.Run(Message("abc", c.params));
        s.h->Frames(1);
        const cDisplayItem& m = s.P().vDisplay.back();
        EXPECT_EQ(m.nScreenX, c.x) << c.what;
        EXPECT_EQ(m.nScreenY, c.y) << c.what;
    }
}

TEST(MessageCommand, WindowsFollowTheStageTheirOwnerOrStayFixed) {
    cShowWorld s;
    s.stage.stage.m_nWidth = 80;
    s.stage.Row(14, 40, 79);
    ASSERT_TRUE(s.Start());
    s.Run(Message("abc", Params({{POS, 0}})));
    s.Run(Message("abc", Params({{POS, 0}, {FIXED, 1}})));
    s.Run(Message("abc", Params({{POS, 1}})), &s.Walker());
    s.Run(Message("abc", Params({{POS, 1}, {FIXED, 1}})), &s.Walker());
    s.h->Frames(1);
    const double camera = s.W().m_axis[AXIS_X].m_dPosition;
    const int ownerX = s.P().vDisplay[2].nScreenX;
    // The hero walks on (the camera follows it) and the walker steps aside.
    s.Hero().MoveTo(s.Hero().m_dX + 400, s.Hero().m_dY);
    s.Walker().MoveTo(s.Walker().m_dX + 10, s.Walker().m_dY);
    s.h->Frames(1);
    const double now = s.W().m_axis[AXIS_X].m_dPosition;
    ASSERT_GT(now, camera + 100);
    EXPECT_EQ(s.P().vDisplay[0].nScreenX, static_cast<int>(camera + 295 - now));  // scrolls with the stage
    EXPECT_EQ(s.P().vDisplay[1].nScreenX, 295);                                   // fixed on the screen
    EXPECT_EQ(s.P().vDisplay[2].nScreenX, static_cast<int>(s.Walker().CellX() - now) + 16 - 25);
    EXPECT_EQ(s.P().vDisplay[3].nScreenX, ownerX);
    // An owner that has gone leaves its window where it was.
    const int last = s.P().vDisplay[2].nScreenX;
    s.W().RemoveChara(s.Walker());
    s.h->Frames(1);
    EXPECT_EQ(s.P().vDisplay[2].nScreenX, last);
}

TEST(MessageCommand, ShownValuesRefreshEverySoManyFrames) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    s.W().m_vStageVars[3] = 5;
    s.Run(Message("#S3", Params({{DISPLAY, 1}, {SUBST, 1}, {REFRESH, 1}, {EVERY, 2}})));
    s.Run(Message("#S3", Params({{DISPLAY, 1}, {SUBST, 1}, {REFRESH, 1}, {EVERY, 0}})));
    EXPECT_EQ(s.P().vDisplay[0].strText, "5");
    s.W().m_vStageVars[3] = 123;
    s.h->Frames(2);
    EXPECT_EQ(s.P().vDisplay[0].strText, "123");
    EXPECT_EQ(s.P().vDisplay[0].nWidth, 50);  // the window grew with the text
    EXPECT_EQ(s.P().vDisplay[1].strText, "5");  // every 0 frames: never
}

TEST(MessageCommand, NothingIsShownOnceTheStageIsClosing) {
    cShowWorld s;
    ASSERT_TRUE(s.Start());
    s.services.bClosing = true;
    s.Run(Message("no", Params({{WAIT, 1}})));
    s.Run(Picture({1}));
    EXPECT_TRUE(s.P().vDisplay.empty());
    EXPECT_TRUE(s.P().vPictures.empty());
    EXPECT_TRUE(s.services.vWaits.empty());
}
