// The model of the scrolling background layers: which layers are shown and
// where each one's picture starts on the screen. The simulation steps the
// automatic scrolling once per play frame; the scene draws the layers from
// the offsets computed here and never changes them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class cStageBackData;

struct cBackgroundLayer {
    int bShown = 0;
    int bFill = 0;
    int nFillColour = 16;   // palette entry
    int nLayer = 0;         // 0 behind the blocks and characters, 1 in front
    double dFactorX = 0.0;  // scroll factor, or automatic speed
    double dFactorY = 0.0;
    int bAutoX = 0;
    int bAutoY = 0;
    double dPosX = 0.0;
    double dPosY = 0.0;
    // Picture size, told by the scene once it has loaded the picture (0 while
    // unknown or when the picture failed to load).
    int nPictureWidth = 0;
    int nPictureHeight = 0;

    // A picture layer without a usable picture is skipped: wrapping and
    // tiling would divide by its size.
    bool Usable() const { return bShown && (bFill || (nPictureWidth > 0 && nPictureHeight > 0)); }

    template <class V>
    void VisitState(V& v) {
        v("shown", bShown);
        v("fill", bFill);
        v("fillColour", nFillColour);
        v("layer", nLayer);
        v("factorX", dFactorX);
        v("factorY", dFactorY);
        v("autoX", bAutoX);
        v("autoY", bAutoY);
        v("posX", dPosX);
        v("posY", dPosY);
        v("pictureWidth", nPictureWidth);
        v("pictureHeight", nPictureHeight);
    }
};

// Where the first tile of a picture layer goes, and the source offset.
struct cLayerPlacement {
    int nOffsetX = 0;   // source offset (before the modulo)
    int nOffsetY = 0;
    int nStartX = 0;    // screen position of the first tile: -(offset mod size), <= 0
    int nStartY = 0;
};

class cBackgroundModel {
public:
    std::vector<cBackgroundLayer> m_vLayers;
    std::vector<std::string> m_vFiles;  // each layer's picture file

    // Layers from the working stage's list (positions as stored).
    void SetUp(const std::vector<cStageBackData>& backs);
    // The scene reports the size of a layer picture it loaded (0 when the
    // file did not load); layers set up later with that file take it too.
    void SetPictureSize(const std::string& file, int width, int height);
    // Once per play frame: automatic scrolling moves and wraps the positions.
    void StepAutoScroll();
    // Placement of a picture layer for a camera at (cameraX, cameraY).
    static cLayerPlacement Place(const cBackgroundLayer& layer, double cameraX, double cameraY);

    template <class V>
    void VisitState(V& v) {
        v("layers", m_vLayers);
    }

private:
    struct cKnownSize {
        std::string file;
        int nWidth = 0, nHeight = 0;
    };
    std::vector<cKnownSize> m_vKnown;
};
