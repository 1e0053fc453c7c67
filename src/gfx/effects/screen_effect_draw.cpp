/*
 * Turns a frame that is already drawn into what one frame of a screen effect shows.
 * DrawScreenEffect reads the kind from the pose. Blinking and mosaic work on the frame in place.
 * Every other kind first has the scratch object copy the frame into a work surface, then redraws
 * the frame from that copy by shifting, stretching, rotating or lens-mapping it. Except for zoom,
 * the frame is filled with the effect fill entry before the copy is drawn back, so anything the
 * effect uncovers shows that colour. The scratch object also keeps a flag so that a mosaic refusal
 * is logged only once.
 */
#include "gfx/effects/screen_effect_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/log.h"
#include "gfx/dd.h"
#include "gfx/effects/effect_math.h"
#include "gfx/effects/pixel_ops.h"

namespace {

// Bound applied to the hero's coordinates before any effect adds screen sizes or lens offsets to
// them.
constexpr int kFarAway = 1 << 28;

// Division rounded up, for positive b. With a = 480 and b = 7 it gives 69, so bands of up to 69
// rows cover all 480 and the last band has 66 rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// "分割": bands of ceil(size / divisions) rows (columns), even bands moved
// one way and odd bands the other; a last, shorter band is drawn too.
void DrawSplit(DDSURFACEDATA& f, DDSURFACEDATA& work, bool rows, int divisions, int shift) {
    int size = rows ? f.nHeight : f.nWidth;
    // A division count of 0 or less is taken as 1, which gives one band the full size and avoids
    // dividing by zero.
    int band = CeilDiv(size, std::max(divisions, 1));
    for (int at = 0, i = 0; at < size; at += band, ++i) {
        int n = std::min(band, size - at);
        // Band 0 moves by +shift, band 1 by -shift, and so on. Row bands move along x and column
        // bands along y, and each is read from the same place in the work copy.
        int s = i % 2 == 0 ? shift : -shift;
        if (rows)
            DDBlt(&f, s, at, f.nWidth, n, &work, 0, at, 0);
        else
            DDBlt(&f, at, s, n, f.nHeight, &work, at, 0, 0);
    }
}

// "波": groups of `roughness` rows (columns), group k shifted by
// A sin(waves (phase + (k + 1) roughness 360 / size)) truncated.
void DrawWave(DDSURFACEDATA& f, DDSURFACEDATA& work, bool rows, const cScreenEffectPose& pose) {
    int size = rows ? f.nHeight : f.nWidth;
    // A roughness of 0 or less is taken as 1, so the loop always advances.
    int group = std::max(pose.nRoughness, 1);
    for (int at = 0, k = 0; at < size; at += group, ++k) {
        // With group 4, size 480, one wave, phase 90 and value 10, group 0 gets angle 90 +
        // 4·360/480 = 93 and shift 10·sin 93° ≈ 9.99, which is truncated to 9.
        double angle = pose.nCount * (pose.nPhase + (k + 1.0) * group * 360.0 / size);
        int s = EffectValueDots(pose.dValue * SineDegrees(angle));
        int n = std::min(group, size - at);
        if (rows)
            DDBlt(&f, s, at, f.nWidth, n, &work, 0, at, 0);
        else
            DDBlt(&f, at, s, n, f.nHeight, &work, at, 0, 0);
    }
}

// "拡大": at a scale of 1 or more a part of the frame around the hero fills
// the screen; below 1 the whole frame is drawn smaller, centred.
void DrawZoom(DDSURFACEDATA& f, DDSURFACEDATA& work, const cScreenEffectPose& pose, const cScreenEffectView& view) {
    int w = f.nWidth, h = f.nHeight;
    // The value is read as a target width. On a 640-wide frame a value of 1280 gives a scale of
    // 2.0.
    double scale = pose.dValue / w;
    if (scale >= 1.0) {
        int rw = std::clamp(static_cast<int>(w / scale), 1, w);
        int rh = std::clamp(static_cast<int>(h / scale), 1, h);
        // At 2.0 on 640×480 the read rectangle is 320×240, centred on the hero but pushed back
        // inside the frame. A hero at (10, 10) therefore reads from (0, 0).
        int rx = std::clamp(view.nHeroX - rw / 2, 0, w - rw);
        int ry = std::clamp(view.nHeroY - rh / 2, 0, h - rh);
        DDBltStretch(&f, 0, 0, w, h, &work, rx, ry, rw, rh, 1);
        return;
    }
    // When shrinking, the frame is cleared first so the margins around the smaller copy show the
    // fill entry.
    DDFillRect(&f, 0, 0, w, h, kEffectFillEntry);
    // A zero, negative or NaN scale leaves only the fill.
    if (!(scale > 0.0)) return;
    // A scale of 0.5 on 640×480 draws a 320×240 copy at (160, 120).
    int dw = static_cast<int>(w * scale), dh = static_cast<int>(h * scale);
    if (dw > 0 && dh > 0) DDBltStretch(&f, (w - dw) / 2, (h - dh) / 2, dw, dh, &work, 0, 0, w, h, 1);
}

// "レンズ": a lens around the hero (moved by the offsets) large enough to
// cover the whole screen.
void DrawLens(const cGraphics& g, DDSURFACEDATA& f, DDSURFACEDATA& work, const cScreenEffectPose& pose,
              const cScreenEffectView& view) {
    // The hero's place plus the lens offset is summed in 64 bits so the sum cannot overflow.
    int64_t cx = static_cast<int64_t>(view.nHeroX) + pose.nLensX, cy = static_cast<int64_t>(view.nHeroY) + pose.nLensY;
    // Reach is the largest distance from the centre to a screen edge along one axis. A radius of
    // √2·reach therefore reaches the farthest corner.
    int64_t reach = std::max({std::llabs(cx), std::llabs(f.nWidth - cx), std::llabs(cy), std::llabs(f.nHeight - cy)});
    // Capping reach at 2^20 keeps 2·reach² within int64 and the root within int.
    reach = std::min<int64_t>(reach, 1 << 20);
    int radius = static_cast<int>(IntegerSqrt(2 * reach * reach));
    // The centre is clamped to ±2^24 for LensCopy's int parameters, and the same point is passed
    // as both the destination and the source centre.
    int c[2] = {static_cast<int>(std::clamp<int64_t>(cx, -(1 << 24), 1 << 24)),
                static_cast<int>(std::clamp<int64_t>(cy, -(1 << 24), 1 << 24))};
    LensCopy(g, f, c[0], c[1], work, c[0], c[1], cEffectRect{0, 0, f.nWidth, f.nHeight}, radius,
             EffectValueDots(pose.dValue), false);
}

}  // namespace

int EffectValueDots(double value) {
    // NaN gives 0, and values beyond ±1e9 are pinned to ±1e9, so the cast never sees a value
    // outside int range. For example 2.9 gives 2 and -2.9 gives -2.
    if (std::isnan(value)) return 0;
    if (value < -1e9) return -1000000000;
    if (value > 1e9) return 1000000000;
    return static_cast<int>(value);
}

void DrawScreenEffect(DDSURFACEDATA* frame, const cScreenEffectPose& pose, const cScreenEffectView& view,
                      cEffectScratch& scratch) {
    cGraphics* g = GfxReady();
    if (!g || !frame) return;
    DDSURFACEDATA& f = *g->Target(frame);
    // Kinds outside 1..13 draw nothing; this includes 0, which means no effect.
    if (f.IsEmpty() || pose.nKind < kScreenMove || pose.nKind > kScreenMosaic) return;
    // A hero far off the screen is taken at the bound, which keeps the sums of places in range.
    cScreenEffectView at = view;
    at.nHeroX = std::clamp(view.nHeroX, -kFarAway, kFarAway);
    at.nHeroY = std::clamp(view.nHeroY, -kFarAway, kFarAway);
    cEffectRect whole{0, 0, f.nWidth, f.nHeight};

    if (pose.nKind == kScreenBlink) {
        // While hidden, the background layers are drawn over the frame if a painter is given and
        // it draws any. Otherwise the frame is filled.
        if (pose.bHidden && !(view.pBackgrounds && view.pBackgrounds->DrawBackgroundLayers(frame)))
            DDFillRect(&f, 0, 0, f.nWidth, f.nHeight, kEffectFillEntry);
        return;
    }
    if (pose.nKind == kScreenMosaic) {
        // The mosaic works in place with a block size of at least 1. A false return is logged only
        // once for each scratch object.
        if (!MosaicCopy(*g, f, 0, 0, f, whole, std::max(EffectValueDots(pose.dValue), 1), false) &&
            !scratch.m_bMosaicRefusalLogged) {
            ReportLog("8ビットモザイクは不可能！");
            scratch.m_bMosaicRefusalLogged = true;
        }
        return;
    }
    // The remaining kinds read from an unchanged copy, because they overwrite the frame itself.
    DDSURFACEDATA* work = scratch.CopyOfFrame(*g, f);
    if (!work) return;
    if (pose.nKind == kScreenZoom) {
        DrawZoom(f, *work, pose, at);
        return;
    }
    // The strips uncovered by moves, splits, waves and the other kinds below show the fill entry.
    DDFillRect(&f, 0, 0, f.nWidth, f.nHeight, kEffectFillEntry);
    int value = EffectValueDots(pose.dValue);
    switch (pose.nKind) {
        case kScreenMove:
        case kScreenShakeHorizontal:
        case kScreenShakeVertical:
            // Move and both shakes copy the whole frame displaced by the pose's shift.
            DDBlt(&f, pose.nShiftX, pose.nShiftY, f.nWidth, f.nHeight, work, 0, 0, 0);
            break;
        case kScreenSplitHorizontal: DrawSplit(f, *work, true, pose.nCount, value); break;
        case kScreenSplitVertical: DrawSplit(f, *work, false, pose.nCount, value); break;
        case kScreenWaveHorizontal: DrawWave(f, *work, true, pose); break;
        case kScreenWaveVertical: DrawWave(f, *work, false, pose); break;
        // Turns the frame about the screen centre by dValue degrees; the hero's place plays no
        // part.
        case kScreenRotate: RotateCopy(*g, f, f.nWidth / 2, f.nHeight / 2, *work, whole, pose.dValue, false); break;
        case kScreenCircle:
            // Centred on the clamped hero for both destination and source, with the value in dots
            // and the roughness passed through.
            CircleCopy(*g, f, at.nHeroX, at.nHeroY, *work, at.nHeroX, at.nHeroY, whole, value,
                       pose.nRoughness, false);
            break;
        case kScreenLens: DrawLens(*g, f, *work, pose, at); break;
        default: break;
    }
}
