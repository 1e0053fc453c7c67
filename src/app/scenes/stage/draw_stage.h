// DrawStage: one frame of the stage, drawn from the model in a fixed order
// (draw_stage.cpp lists the steps in one table). Drawing reads the model and
// never changes it: every animation, effect and block condition was worked
// out by the simulation's last frame, so a frozen draw advances nothing.
#pragma once

#include <string>

#include "gfx/effects/effect_scratch.h"
#include "gfx/effects/screen_effect_draw.h"
#include "app/scenes/stage/stage_overlays.h"
#include "stage/world/bad_input_log.h"

class cStageWorld;
class cStagePictures;
class cDatabase;
struct DDSURFACEDATA;

// The four flags of a DrawStage call.
struct cDrawStageFlags {
    bool bFull = false;        // draw everything even while paused (only the play frame sets it)
    bool bFrozen = true;       // nothing advances (every state but play)
    bool bPlayTiming = false;  // the time display counts this frame (play frame)
    bool bBottomLine = true;   // the bottom text line (all but the result screen's ranking hint)
};

// What the scene tells the drawing besides the model.
struct cDrawStageScene {
    bool bPaused = false;        // the pause menu is open
    bool bHideWhilePaused = false;  // the project hides the stage behind the pause menu
    bool bDrawByZ = false;       // the stage draws its objects layer by layer
    std::string strBottomLine;   // Shift-JIS; empty: no line
};

class cStageDrawer : public cBackgroundPainter {
public:
    cStageDrawer(const cDatabase& db, cStagePictures& pictures) : m_Db(db), m_Pictures(pictures), m_Overlays(db) {}

    // One frame onto `frame` (the back buffer).
    void DrawStage(const cStageWorld& world, const cDrawStageFlags& flags, const cDrawStageScene& scene,
                   DDSURFACEDATA* frame);

    // The screen effect "点滅" draws the layers over a hidden frame.
    bool DrawBackgroundLayers(DDSURFACEDATA* frame) override;

    // The scratch surfaces of the effects (released with the drawer, before
    // the drawing layer goes).
    cEffectScratch& ScreenScratch() { return m_ScreenScratch; }
    // Pictures, the hero's view, messages, the HUD and the tint.
    cStageOverlays& Overlays() { return m_Overlays; }

    // ---- the parts of a frame, in the order the table calls them ----
    // Background layers of one pass (0 back, 1 front); in the back pass a
    // stage without any shown layer fills the screen with entry 16. False
    // when the pass drew nothing.
    bool DrawBackgrounds(DDSURFACEDATA* frame, int pass);
    void DrawBlocks(DDSURFACEDATA* frame, int layer);
    void DrawObjects(DDSURFACEDATA* frame, bool byZ);
    void DrawRunningEffects(DDSURFACEDATA* frame);
    void DrawScreenEffectStep(DDSURFACEDATA* frame);
    void DrawBottomLine(DDSURFACEDATA* frame, const std::string& text);

private:
    void DrawCharacter(DDSURFACEDATA* frame, const class cChara& c);
    void DrawItem(DDSURFACEDATA* frame, const class cStageItem& item);
    void DrawShot(DDSURFACEDATA* frame, const class cShot& shot);
    void DrawStroke(DDSURFACEDATA* frame, const class cShot& stroke);
    void DrawMark(DDSURFACEDATA* frame, int mark, int x, int y, int size);
    // Screen x (y) of a world position on an axis: truncated apart while the
    // axis scrolls by itself, so nothing jitters against the scrolling.
    int ScreenX(double worldX) const;
    int ScreenY(double worldY) const;

    const cDatabase& m_Db;
    cStagePictures& m_Pictures;
    const cStageWorld* m_pWorld = nullptr;  // the model of the frame being drawn
    cEffectScratch m_ScreenScratch;
    cEffectScratch m_CharaScratch;
    cStageOverlays m_Overlays;
    // What the drawing left out, said once per cause (not simulation state).
    cBadInputLog m_LeftOut;
};
