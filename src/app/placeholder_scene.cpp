/*
 * A scene whose one step is Draw, between fade-in and fade-out. Init builds a banded background
 * surface and a keyed two-cell sprite sheet, converts two UTF-8 lines for the fonts, and fills the
 * shared message window surface when it is empty. Draw runs during the fade-in and on every frame
 * of the step, moving sprites by its own frame counter. The destructor releases the two surfaces
 * it made.
 */
#include "app/placeholder_scene.h"

#include "app/frame_services.h"
#include "gfx/colour_cycle.h"
#include "gfx/dd.h"
#include "gfx/gfx_startup.h"
#include "platform/host/text_codec.h"

cPlaceholderScene::cPlaceholderScene(int sceneNumber) : cScene(sceneNumber) {
    SetSteps({[this] { Draw(); }});
}

cPlaceholderScene::~cPlaceholderScene() {
    DDReleaseSurface(&m_Back);
    DDReleaseSurface(&m_Sprite);
}

void cPlaceholderScene::Init() {
    FrameEnsureDrawingLayer();
    m_strLine = host::Utf8ToSjis("ゲームを始めます。漢字とカナの表示テスト！");
    m_strTitle = host::Utf8ToSjis("Ｑｕｏｒｖｅｌ");
    // Background: bands of the palette's greys and blues.
    if (DDCreateSurface(&m_Back, 640, 480, false, 1)) {
        // Twenty-four bands of 20 rows cover all 480 rows, using palette entries 216 to 239.
        for (int i = 0; i < 24; ++i) DDFillRect(&m_Back, 0, i * 20, 640, 20, 216 + i);
        // Six blocks 107 wide cover the bottom 80 rows, using entries 1, 8, 15, 22, 29 and 36.
        for (int i = 0; i < 6; ++i) DDFillRect(&m_Back, i * 107, 400, 107, 80, 1 + i * 7);
    }
    // A keyed sprite: entry 0 around a two-coloured diamond, a sheet of 2 cells.
    if (DDCreateSurface(&m_Sprite, 64, 32, true, 1)) {
        DDFill(&m_Sprite, 0);
        for (int cell = 0; cell < 2; ++cell)
            for (int r = 0; r < 16; ++r) {
                // Row r is 2r+2 wide and centred at x 16 of the cell: 2 pixels at r=0 and 32, the
                // full cell, at r=15.
                int w = 2 * r + 2;
                uint32_t colour = cell == 0 ? 180 : 30;
                DDFillRect(&m_Sprite, cell * 32 + 16 - w / 2, r, w, 1, colour);
                // The bottom half mirrors the top around the middle rows, 5 palette entries
                // further on, which gives two colours.
                DDFillRect(&m_Sprite, cell * 32 + 16 - w / 2, 31 - r, w, 1, colour + 5);
            }
        // The small square is drawn only in cell 0.
        DDFillRect(&m_Sprite, 20, 8, 6, 6, 241);
    }
    // The message window of the fonts, when the game has no picture for it.
    if (DDSURFACEDATA* window = SystemSurface(SS_WINDOW); window && window->IsEmpty()) {
        if (DDCreateSurface(window, 640, 480, false, 1)) DDFill(window, 240);
    }
}

void cPlaceholderScene::FadeIn() {
    // Drawing before the base fade-in means the picture is already there while it fades in.
    Draw();
    cScene::FadeIn();
}

void cPlaceholderScene::Draw() {
    DDSURFACEDATA* bb = DDBackBuffer();
    if (!bb) return;
    CycleColours(8, false);
    ++m_nFrame;
    DDBlt(bb, 0, 0, 640, 480, &m_Back, 0, 0, 0);
    for (int i = 0; i < 40; ++i) {
        // x runs from -30 to 669 and moves 1 to 3 pixels a frame depending on i%3; for i=4 it is
        // (212 + 2*frame) % 700 - 30.
        int x = (i * 53 + m_nFrame * (1 + i % 3)) % 700 - 30;
        int y = 60 + (i * 37) % 300;
        // Even sprites take cell 0 and odd ones cell 1.
        DDBlt(bb, x, y, 32, 32, &m_Sprite, (i & 1) * 32, 0, 1);
    }
    // Scaled and mirrored copies.
    DDBltStretch(bb, 40, 300, 96, 96, &m_Sprite, 32, 0, -32, 32, 1);
    DDBltStretch(bb, 150, 300, 96, 96, &m_Sprite, 0, 0, 32, 32, 1);
    DDBLTEXPARAM ex;
    const COLOURCYCLEENTRY* cycle = nullptr;
    // The cycle entry moves through 1 to 9, one step every 60 frames; frame 125 gives 125/60=2, so
    // entry 3.
    if (cGraphics* g = GfxReady()) cycle = &g->m_ColourCycle.Entry(1 + (m_nFrame / 60) % 9);
    // Without graphics, ex keeps its default values.
    if (cycle) {
        ex.dwColor = cycle->dwColor;
        ex.nColorOp = cycle->nBlend;
    }
    DDBltEx(bb, 260, 300, 96, 96, &m_Sprite, 0, 0, 32, 32, 1, ex);
    if (cFont* big = AppFont(2)) big->DrawText(bb, 40, 16, m_strTitle.c_str(), true);
    if (cFont* f = AppFont(1)) {
        f->DrawTextWindow(bb, 10000, 236, 0, 0, m_strLine.c_str(), true);
        f->DrawText(bb, 40, 420, "abc ABC 0123", false);
    }
    if (cFont* small = AppFont(0)) small->DrawText(bb, 40, 448, "Quorvel drawing layer", true);
}
