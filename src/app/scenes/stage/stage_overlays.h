// What the stage draws over and among its world, read from the model's
// presentation: pictures on their two layers, the darkness of the hero's
// view, message windows and signs, the HUD (top bar, time, gauges over
// characters, the hero's boxes) and the screen tint. It keeps the drawing's
// own resources: the pictures of the picture database (loaded when a
// command first shows one), message windows (made again when their text
// changes) and the view's hole (made once per radius). Drawing changes
// nothing in the model.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/surface.h"

class cDatabase;
class cStageWorld;
class cChara;
class cHero;
struct cDisplayItem;

class cStageOverlays {
public:
    explicit cStageOverlays(const cDatabase& db);
    ~cStageOverlays();
    cStageOverlays(const cStageOverlays&) = delete;
    cStageOverlays& operator=(const cStageOverlays&) = delete;

    // Loads picture `number` (once) and gives its size; false when it cannot
    // be shown (one line in the report log names the file).
    bool PictureSize(int number, int& width, int& height);

    // The picture list's pictures of one layer (0 behind the characters).
    void DrawPictures(DDSURFACEDATA* frame, const cStageWorld& w, int layer);
    void DrawHeroView(DDSURFACEDATA* frame, const cStageWorld& w);
    // Messages and signs, in list order.
    void DrawDisplayList(DDSURFACEDATA* frame, const cStageWorld& w);
    // The top bar and the remaining time.
    void DrawHud(DDSURFACEDATA* frame, const cStageWorld& w);
    // The HP and SP gauges over a character drawn with its cell at (x, y), `size` dots wide.
    void DrawCharaGauges(DDSURFACEDATA* frame, const cChara& c, int x, int y, int size);
    // The hero's boxes over the hero drawn with its cell at (x, y).
    void DrawHeroBoxes(DDSURFACEDATA* frame, const cStageWorld& w, const cHero& hero, int x, int y);
    void DrawTint(DDSURFACEDATA* frame, const cStageWorld& w);

    // Drops every surface (before the drawing layer goes).
    void Release();
    // Drops the message windows: a stage set up again numbers its messages
    // from 1, and a window of the attempt before must not stand for them.
    void ForgetMessageWindows();

private:
    struct cWindow {
        int32_t nSerial = 0;
        int32_t nRevision = -1;
        bool bUsed = false;
        std::unique_ptr<DDSURFACEDATA> surface;
    };
    struct cPicture {
        bool bTried = false;
        std::unique_ptr<DDSURFACEDATA> surface;
    };

    DDSURFACEDATA* Window(const cDisplayItem& m);
    void DrawSign(DDSURFACEDATA* frame, const cDisplayItem& m);

    const cDatabase& m_Db;
    std::vector<cPicture> m_vPictures;  // by picture number
    std::vector<cWindow> m_vWindows;
    std::unique_ptr<DDSURFACEDATA> m_pHole;
    int32_t m_nHoleRadius = 0;
};
