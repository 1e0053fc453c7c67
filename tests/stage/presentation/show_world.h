// A world to show things in, and services that stand in for the stage
// scene: they record the waits that commands ask for and play each one as
// the wait loop would (a frame of the presentation per waited frame), and
// they know the sizes of a few pictures.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "stage/flow/flow_fixture.h"
#include "stage/presentation/display_list.h"
#include "stage/presentation/presentation.h"

class cRecordingServices : public cStageServices {
public:
    struct cWait {
        int nKind = 0;
        bool bKey = false;
        int nCount = 0;
        bool bNoDelay = false;
    };
    std::vector<cWait> vWaits;
    cStageWorld* pWorld = nullptr;
    int nKeyFrames = 15;                          // frames until the key ends a key wait
    bool bClosing = false;
    std::map<int, std::pair<int, int>> mapPictures;  // picture number -> size
    std::function<void()> onWait;                 // looks at the world as a wait begins

    void RunWait(int kind, bool waitForKey, int count, bool noDelay) override;
    bool Closing() const override { return bClosing; }
    bool PictureSize(int number, int& width, int& height) override;
};

// A 40 x 15 stage at one sub-step per frame: a floor on row 14, the hero at
// (5, 13), a walker at (12, 13); pictures 1 (64 x 48) and 2 (33 x 20) exist.
class cShowWorld {
public:
    cTestStage stage{40, 15, 1};
    std::unique_ptr<cWorldHarness> h;
    cRecordingServices services;

    cShowWorld();
    bool Start();
    cStageWorld& W() { return h->W(); }
    cHero& Hero() { return h->Hero(); }
    cStageChara& Walker() { return h->W().m_charas[0]; }
    cStagePresentation& P() { return h->W().m_present; }
    // Runs one command once, outside a flow, as `who` (the hero by default).
    void Run(const cCommandData& command, cChara* who = nullptr);
    // Runs commands one after the other in one context, as an item's
    // commands run on the hero.
    void RunAsItem(const std::vector<cCommandData>& commands);
    // The system sounds this frame's requests hold.
    std::vector<int> SystemSounds();
};

// "メッセージ" with a text (UTF-8 here, Shift-JIS in the command) and its
// parameters in order: position, block x, y, dot x, y, keep inside, display,
// time, wait, substitute, fixed, refresh, use ID, ID, window, erase, refresh
// interval.
cCommandData Message(const std::string& utf8, std::vector<int32_t> params);
// "ピクチャーの表示": picture, position, block x, y, dot x, y, layer, size,
// display, time, wait, fixed, use ID, ID.
cCommandData Picture(std::vector<int32_t> params);
