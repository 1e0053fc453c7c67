// The pictures a stage draws with: the system pictures it loads on entry,
// the background pictures of its layers, the two shot sheets laid out in
// 32 x 32 cells, and the pictures of the databases that only a stage uses
// (character images, swords, effects). A picture that does not load is
// left out with one line in the report log; the stage plays without it.
#pragma once

#include <memory>
#include <vector>

#include "gfx/surface.h"
#include "stage/anim/graphic_ref.h"

class cDatabase;
class cStageData;
class cBackgroundModel;

class cStagePictures {
public:
    cStagePictures() = default;
    ~cStagePictures();
    cStagePictures(const cStagePictures&) = delete;
    cStagePictures& operator=(const cStagePictures&) = delete;

    // The background layers' pictures into the eight background slots (a
    // solid-colour layer and a layer past the eighth get none), and their
    // sizes told to the model (0 for a picture that did not load).
    void LoadBackgrounds(const cStageData& stage, cBackgroundModel& backs);
    // The system pictures of a stage entered from another scene; false when
    // one that every stage needs did not load (the caller asks to close).
    bool LoadEntryPictures();
    // Every 16 x 16 cell of the plain and the mirrored shot sheet copied into
    // the middle of a 32 x 32 cell of work surfaces 63 and 64.
    void PrepareShotSheets();
    // The character images, swords and effects of the databases.
    void LoadDatabasePictures(const cDatabase& db);
    // Drops what LoadDatabasePictures made.
    void Release();

    // A character image entry, plain or mirrored (null when missing).
    DDSURFACEDATA* CharaImage(int entry, bool mirrored);
    // The picture of effect `number` (null when missing).
    DDSURFACEDATA* EffectPicture(int number);
    // The picture of a sword type, left or right (null when missing).
    DDSURFACEDATA* SwordPicture(int type, bool right);
    // The loaded character sheets' sizes (for the fallback of a cell outside
    // its sheet).
    cSheetSizes CharaSheetSizes() const;

private:
    using Surface = std::unique_ptr<DDSURFACEDATA>;
    static DDSURFACEDATA* Get(std::vector<Surface>& list, long long index);

    std::vector<Surface> m_vCharaImages;  // entry e: 2e plain, 2e + 1 mirrored
    std::vector<Surface> m_vSwords;       // type t: 2t left, 2t + 1 right
    std::vector<Surface> m_vEffects;      // effect n: n
};

// The surface a sheet kind draws from (kinds 0 to 3), under the rule set in
// use: the plain or mirrored sheet of a character sheet, the block, item or
// shot work sheet. Null for kind 4 (the stage's own pictures) and outside.
DDSURFACEDATA* SheetSurface(const cGraphicCell& cell);
