/*
 * Builds the background layers from the stage's back records and keeps the picture sizes the scene
 * reports. A size is stored per file, so a layer set up after its picture loaded takes the size
 * too. m_vFiles runs parallel to m_vLayers, index for index. StepAutoScroll moves the automatic
 * positions, and Place turns a layer and a camera into a source offset and a first tile position.
 */
#include "stage/map/background_model.h"

#include <cmath>

#include "data/stage/stage_parts.h"
#include "stage/math/stage_math.h"

void cBackgroundModel::SetUp(const std::vector<cStageBackData>& backs) {
    m_vLayers.clear();
    m_vFiles.clear();
    m_vLayers.reserve(backs.size());
    for (const cStageBackData& b : backs) {
        cBackgroundLayer l;
        l.bShown = b.m_bVisible != 0;
        l.bFill = b.m_bFillColour != 0;
        l.nFillColour = b.m_nFillPalNum;
        l.nLayer = b.m_nLayer;
        l.dFactorX = b.m_dScrollX;
        l.dFactorY = b.m_dScrollY;
        l.bAutoX = b.m_bAutoX != 0;
        l.bAutoY = b.m_bAutoY != 0;
        l.dPosX = b.m_dPosX;
        l.dPosY = b.m_dPosY;
        for (const cKnownSize& k : m_vKnown) {
            if (k.file == b.m_strFile) {
                l.nPictureWidth = k.nWidth;
                l.nPictureHeight = k.nHeight;
            }
        }
        m_vLayers.push_back(l);
        m_vFiles.push_back(b.m_strFile);
    }
}

void cBackgroundModel::SetPictureSize(const std::string& file, int width, int height) {
    // Negative sizes are stored as 0, the value StepAutoScroll and Usable treat as unknown.
    width = width > 0 ? width : 0;
    height = height > 0 ? height : 0;
    bool known = false;
    for (cKnownSize& k : m_vKnown) {
        if (k.file == file) {
            k.nWidth = width;
            k.nHeight = height;
            known = true;
        }
    }
    if (!known) m_vKnown.push_back(cKnownSize{file, width, height});
    // Every layer showing this file takes the new size, found through the parallel file list.
    for (size_t i = 0; i < m_vLayers.size(); ++i) {
        if (m_vFiles[i] != file) continue;
        m_vLayers[i].nPictureWidth = width;
        m_vLayers[i].nPictureHeight = height;
    }
}

namespace {

// One automatic step: minus the factor, wrapped into [0, size).
double Wrapped(double pos, double factor, int size) {
    // Example: pos 5, factor 8, size 100 gives -3, then 97. With pos 10, factor 250 and size 100,
    // one correction leaves -140, and the floor modulo gives 60.
    pos -= factor;
    if (pos < 0.0) pos += size;
    if (pos >= size) pos -= size;
    // A factor larger than the picture would leave the range after one
    // correction; the floor modulo brings it back.
    if (pos < 0.0 || pos >= size) pos = stage_math::FloorMod(pos, size);
    return pos;
}

int SourceOffset(bool automatic, double camera, double pos, double factor) {
    // Automatic axes add the wrapped position; others scale the rounded camera: camera 500, factor
    // 0.5 gives (500 - 320) * 0.5 = 90.
    if (automatic) return stage_math::TruncToInt(camera + pos - 320.0);
    return stage_math::TruncToInt((std::round(camera) - 320.0) * factor);
}

}  // namespace

void cBackgroundModel::StepAutoScroll() {
    for (cBackgroundLayer& l : m_vLayers) {
        // Fill layers and layers of unknown size keep their positions; Wrapped would otherwise
        // wrap by a size of 0.
        if (l.bFill || l.nPictureWidth <= 0 || l.nPictureHeight <= 0) continue;
        if (l.bAutoX) l.dPosX = Wrapped(l.dPosX, l.dFactorX, l.nPictureWidth);
        if (l.bAutoY) l.dPosY = Wrapped(l.dPosY, l.dFactorY, l.nPictureHeight);
    }
}

cLayerPlacement cBackgroundModel::Place(const cBackgroundLayer& l, double cameraX, double cameraY) {
    cLayerPlacement p;
    p.nOffsetX = SourceOffset(l.bAutoX, cameraX, l.dPosX, l.dFactorX);
    p.nOffsetY = SourceOffset(l.bAutoY, cameraY, l.dPosY, l.dFactorY);
    // Floor division keeps the start in (-width, 0] for negative offsets too: width 100 and offset
    // 250 give -50, offset -30 gives -70. A zero size leaves the start at 0.
    if (l.nPictureWidth > 0) p.nStartX = -static_cast<int>(p.nOffsetX - stage_math::FloorDiv(p.nOffsetX, l.nPictureWidth) * l.nPictureWidth);
    if (l.nPictureHeight > 0) p.nStartY = -static_cast<int>(p.nOffsetY - stage_math::FloorDiv(p.nOffsetY, l.nPictureHeight) * l.nPictureHeight);
    return p;
}
