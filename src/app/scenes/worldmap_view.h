// Drawing of the world map: the map surface (tiles and the points that have
// an active entry, redrawn when the view moves) and the frame over it
// (background colour and picture, the hero, the lives box, the stage under
// the cursor, the ranking overlay).
#pragma once

#include <cstdint>
#include <string>

#include "app/scenes/worldmap_model.h"

struct DDSURFACEDATA;
class cWorldMapData;
class cPlayData;
class cSystemData;

// What the frame shows of the stage under the cursor.
struct cWorldMapStageLabel {
    bool bShown = false;
    std::string strName;    // Shift-JIS, the entry's display name
    int32_t nBestScore = 0;
};

class cWorldMapView {
public:
    // The walk animation: frames 0..79, the second step above 40.
    static constexpr int kWalkFrames = 80;
    static constexpr int kWalkSecondStep = 40;

    // Redraws the map surface for the view around `cursor` when that view
    // differs from the one drawn last (or always with `force`).
    void Update(const cWorldMapData& map, const cPlayData& play, cMapCell cursor, bool force);
    // The whole frame into the back buffer. `overlay` is drawn at (367, 64)
    // when not null. Advances the walk animation.
    void DrawFrame(const cWorldMapData& map, const cPlayData& play, const cSystemData& sys, int facing,
                   const cWorldMapStageLabel& label, DDSURFACEDATA* overlay);

    // The source of the hero's picture for a facing and walk frame.
    static cMapCell HeroSource(int facing, int walkFrame);

private:
    void DrawMapSurface(DDSURFACEDATA* surface, const cWorldMapData& map, const cPlayData& play) const;
    void DrawLives(DDSURFACEDATA* bb, const cPlayData& play) const;
    void DrawStageLabel(DDSURFACEDATA* bb, const cSystemData& sys, const cWorldMapStageLabel& label) const;

    cMapCell m_View{0, 0};
    bool m_bDrawn = false;
    int m_nWalk = 0;
};
