// Scene 1, the world map of story mode: the hero walks from cell to cell,
// stage points open a confirmation (or open by themselves), cancel leads to
// the world-map menu.
#pragma once

#include <cstdint>
#include <string>

#include "app/frame/scene.h"
#include "app/scenes/worldmap_model.h"
#include "app/scenes/worldmap_view.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/ranking_overlay.h"

class cWorldMapPosItemData;

class cWorldMapScene : public cScene {
public:
    // State indices of the step table.
    enum : int { STATE_FADEIN = 0, STATE_MAP = 1, STATE_CONFIRM = 2, STATE_FADEOUT = 3 };

    explicit cWorldMapScene(cRuntime& runtime);
    ~cWorldMapScene() override;

    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    cMapCell Cursor() const { return m_Cursor; }
    int Facing() const { return m_nFacing; }
    // The confirmation's popup while it is open.
    const cPopupMenu& Popup() const { return m_Popup; }
    // The confirmation read its stage (the stored name it read is kept).
    bool StageLoaded() const { return !m_strLoadedPath.empty(); }
    bool OverlayShown() const;

private:
    void MapStep();
    void ConfirmStep();
    void Draw();

    // The cursor arrived on a stage point (or the scene starts on one): it
    // becomes the current stage; its best score and its ranking are looked up.
    void SetUpStageDisplay(const cWorldMapPosItemData& entry);
    // Moves the cursor (the view follows; the map surface is redrawn when
    // the view moved).
    void PlaceCursor(cMapCell cell);
    // Reads the stage of the point under the cursor; false after the message.
    bool LoadSpotStage();
    // The stage starts: facing remembered, progress set, scene 4 requested.
    void EnterStage();
    void OpenConfirmation();

    cWorldMapView m_View;
    cMapCell m_Cursor;
    int m_nFacing = WMFACE_DOWN;
    cMapCell m_LastSeen{-1, -1};
    cMapSpot m_Spot;                 // the stage point under the cursor (inactive: none)
    cWorldMapStageLabel m_Label;
    cRankingOverlay m_Overlay;       // of the stage under the cursor
    cPopupMenu m_Popup;
    std::string m_strLoadedPath;     // the stored name the confirmation read; empty: none
};
