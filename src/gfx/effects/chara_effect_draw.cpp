/*
 * Draws one character image onto a destination surface with the image effect chosen by pose.nKind.
 * DrawCharaEffect first refuses missing or empty inputs and positions far off the screen. It then
 * picks a source: the sheet cell itself or, when the drawn size differs from the cell, the cell
 * stretched onto work surface 0 of the scratch, so every effect works at the drawn size. Each kind
 * becomes a plain, banded or stretched blit, or a pixel copy from the effect helpers, with pose
 * values turned into dots. Refused mosaic and blur fall back to a plain keyed blit and log the
 * refusal once per scratch.
 */
#include "gfx/effects/chara_effect_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/log.h"
#include "gfx/dd.h"
#include "gfx/effects/effect_math.h"
#include "gfx/effects/pixel_ops.h"
#include "gfx/effects/screen_effect_draw.h"

namespace {

// This flag value is passed to every DD blit in this file.
constexpr int kKeyed = 1;
// This is 2^28. With positions and sizes bounded by it, sums such as nX + nWidth stay far below
// the int limit.
constexpr int kFarAway = 1 << 28;

// Rounds toward minus infinity: FloorDiv(-7, 2) is -4, where plain division gives -3. b must not
// be 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// Clamps to plus or minus 2^30 before narrowing, so 64-bit results outside the int range become
// in-range values.
int ToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, -(1 << 30), 1 << 30)); }

// What an effect reads: the cell itself, or the image scaled to its drawn
// size on a work surface when the character is drawn enlarged.
struct cSource {
    DDSURFACEDATA* sd = nullptr;
    cEffectRect rect;
};

// A shrunk image also counts, since only inequality in either dimension is tested.
bool Enlarged(const cCharaEffectImage& im) { return im.nWidth != im.nCellW || im.nHeight != im.nCellH; }

// The image at (0, 0) of a work surface in its drawn size.
DDSURFACEDATA* ImageOnWork(const cGraphics& g, const cCharaEffectImage& im, cEffectScratch& scratch, int which) {
    // A null result means no work surface could be had, and callers then draw nothing. Clearing
    // first removes whatever an earlier use left there.
    DDSURFACEDATA* work = scratch.Image(g, which, im.nWidth, im.nHeight);
    if (!work) return nullptr;
    ClearToTransparent(g, *work);
    DDBltStretch(work, 0, 0, im.nWidth, im.nHeight, im.pSheet, im.nCellX, im.nCellY, im.nCellW, im.nCellH, 0);
    return work;
}

// "分割" and "波": the image in bands of rows (columns), each moved along them.
template <class ShiftOf>
void DrawBands(DDSURFACEDATA* dst, const cCharaEffectImage& im, const cSource& s, bool rows, int band, ShiftOf shiftOf) {
    // The last band takes the remainder: size 10 with band 4 gives bands of 4, 4 and 2, with k
    // equal to 0, 1 and 2.
    int size = rows ? s.rect.h : s.rect.w;
    band = std::max(band, 1);
    for (int at = 0, k = 0; at < size; at += band, ++k) {
        int n = std::min(band, size - at);
        int shift = shiftOf(k);
        if (rows)
            DDBlt(dst, im.nX + shift, im.nY + at, s.rect.w, n, s.sd, s.rect.x, s.rect.y + at, kKeyed);
        else
            DDBlt(dst, im.nX + at, im.nY + shift, n, s.rect.h, s.sd, s.rect.x + at, s.rect.y, kKeyed);
    }
}

// "回転（奥）": a card turning about its upright axis. The value runs through
// quarter turns of u = w / 2 dots: the image narrows over one quarter and
// widens over the next, and between the two edge-on moments of every turn
// its back (the mirrored image) shows.
void DrawCardTurn(DDSURFACEDATA* dst, const cCharaEffectImage& im, const cSource& s, double value) {
    int w = s.rect.w, h = s.rect.h;
    int64_t u = w / 2;
    // Widths below 2 give u = 0 and a plain, unturned blit.
    if (u <= 0) {
        DDBlt(dst, im.nX, im.nY, w, h, s.sd, s.rect.x, s.rect.y, kKeyed);
        return;
    }
    int64_t t = EffectValueDots(std::floor(value));
    // For example, with w = 40 (u = 20) and t = 25: quarter 1, inQuarter 5. The quarter is odd, so
    // v = 20 - 1 - 5 = 14 and dw = 12, and q4 = 1 shows the back. With t = 5, v = 5 and dw = 30
    // show the front.
    int64_t quarter = FloorDiv(t, u);
    int64_t inQuarter = t - quarter * u;
    int64_t v = quarter % 2 == 0 ? inQuarter : u - 1 - inQuarter;
    // Normalises negative quarters, which FloorDiv produces for negative values, into 0..3.
    int64_t q4 = ((quarter % 4) + 4) % 4;
    bool back = q4 == 1 || q4 == 2;
    int dw = static_cast<int>(w - 2 * v);
    // The back is drawn from the right edge of the cell with a negative width, which mirrors it.
    DDBltStretch(dst, im.nX + static_cast<int>(v), im.nY, dw, h, s.sd, back ? s.rect.x + w : s.rect.x, s.rect.y,
                 back ? -w : w, h, kKeyed);
}

// "回転A" on an enlarged character: the cell is turned at its own size and
// the turned picture scaled up (fast, coarse).
void DrawTurnedThenScaled(const cGraphics& g, DDSURFACEDATA* dst, const cCharaEffectImage& im, double degrees,
                          cEffectScratch& scratch) {
    // The side is the cell's diagonal plus 3, so the turned cell fits at any angle. A 30 by 40
    // cell gives 50 + 3 = 53.
    int side = static_cast<int>(IntegerSqrt(static_cast<int64_t>(im.nCellW) * im.nCellW +
                                            static_cast<int64_t>(im.nCellH) * im.nCellH)) + 3;
    DDSURFACEDATA* turned = scratch.Image(g, 1, side, side);
    if (!turned) return;
    ClearToTransparent(g, *turned);
    RotateCopy(g, *turned, side / 2, side / 2, *im.pSheet, cEffectRect{im.nCellX, im.nCellY, im.nCellW, im.nCellH},
               degrees, true);
    // The turned square is scaled by the enlargement ratio on each axis. Its centre is kept on the
    // centre of the drawn image by moving back half a side, also scaled.
    int64_t dw = static_cast<int64_t>(side) * im.nWidth / im.nCellW;
    int64_t dh = static_cast<int64_t>(side) * im.nHeight / im.nCellH;
    int64_t cx = im.nX + im.nWidth / 2, cy = im.nY + im.nHeight / 2;
    DDBltStretch(dst, ToInt(cx - static_cast<int64_t>(side / 2) * im.nWidth / im.nCellW),
                 ToInt(cy - static_cast<int64_t>(side / 2) * im.nHeight / im.nCellH), ToInt(dw), ToInt(dh), turned, 0,
                 0, side, side, kKeyed);
}

// "レンズ": the image on a work surface at (0, 0) seen through a lens.
void DrawLens(const cGraphics& g, DDSURFACEDATA& target, const cCharaEffectImage& im, const cSource& s,
              const cCharaEffectPose& pose, cEffectScratch& scratch) {
    DDSURFACEDATA* work = s.sd;
    // The source is reused only when it is already a work surface holding the image at (0, 0);
    // otherwise the image is placed on work surface 0.
    if (s.rect.x != 0 || s.rect.y != 0 || s.sd == im.pSheet) work = ImageOnWork(g, im, scratch, 0);
    if (!work) return;
    int w = s.rect.w, h = s.rect.h;
    double scale = Enlarged(im) ? im.dScale : 1.0;
    int64_t ox = EffectValueDots(pose.nLensX * scale), oy = EffectValueDots(pose.nLensY * scale);
    // For example, ox = 10, oy = -30 and w = 40 give a reach of 50 and a radius of the integer
    // root of 5000, about 70.
    int64_t reach = std::max(std::llabs(ox), std::llabs(oy)) + w / 2;
    int radius = static_cast<int>(IntegerSqrt(2 * reach * reach));
    // The lens centre moves by half the offset, rounded down even for negative offsets.
    int64_t cx = im.nX + FloorDiv(ox, 2) + w / 2, cy = im.nY + FloorDiv(oy, 2) + h / 2;
    LensCopy(g, target, ToInt(cx), ToInt(cy), *work, ToInt(ox + w / 2), ToInt(oy + h / 2), cEffectRect{0, 0, w, h},
             radius, EffectValueDots(pose.dValue * scale), true);
}

// The flag lives in the scratch, so the text is logged once for as long as the same scratch is
// used.
void LogRefusalOnce(bool& logged, const char* text) {
    if (logged) return;
    ReportLog("%s", text);
    logged = true;
}

}  // namespace

void DrawCharaEffect(DDSURFACEDATA* dst, const cCharaEffectImage& im, const cCharaEffectPose& pose,
                     cEffectScratch& scratch) {
    cGraphics* g = GfxReady();
    if (!g || !dst || !im.pSheet || im.pSheet->IsEmpty() || im.nWidth <= 0 || im.nHeight <= 0 || im.nCellW <= 0 ||
        im.nCellH <= 0)
        return;
    // Pixel-copy effects write into the surface that Target returns for dst, while blits are given
    // dst itself.
    DDSURFACEDATA& target = *g->Target(dst);
    if (target.IsEmpty()) return;
    // A blink that is not hidden falls through to the default plain draw.
    if (pose.nKind == kImageBlink && pose.bHidden) return;
    // Far off the screen nothing shows; the bound keeps the sums of places in range.
    if (std::abs(im.nX) > kFarAway || std::abs(im.nY) > kFarAway || im.nWidth > kFarAway || im.nHeight > kFarAway)
        return;
    bool enlarged = Enlarged(im);
    // Only rotation A of an enlarged image turns at cell size and then scales. Rotation B turns
    // the already enlarged image.
    if (pose.nKind == kImageRotateA && enlarged) {
        DrawTurnedThenScaled(*g, dst, im, pose.dValue, scratch);
        return;
    }
    cSource s{im.pSheet, cEffectRect{im.nCellX, im.nCellY, im.nCellW, im.nCellH}};
    if (enlarged) {
        s.sd = ImageOnWork(*g, im, scratch, 0);
        if (!s.sd) return;
        s.rect = cEffectRect{0, 0, im.nWidth, im.nHeight};
    }
    int w = s.rect.w, h = s.rect.h;
    double scale = enlarged ? im.dScale : 1.0;
    int value = EffectValueDots(pose.dValue);
    auto plain = [&] { DDBlt(dst, im.nX, im.nY, w, h, s.sd, s.rect.x, s.rect.y, kKeyed); };
    switch (pose.nKind) {
        case kImageBurst: DDBltSplit4(dst, im.nX, im.nY, w, h, s.sd, s.rect.x, s.rect.y, value, kKeyed); break;
        case kImageSplitHorizontal:
        case kImageSplitVertical: {
            bool rows = pose.nKind == kImageSplitHorizontal;
            // The band size rounds up: h = 50 with nCount 4 gives bands of 13, 13, 13 and 11. Even
            // bands move by +value and odd bands by -value.
            int size = rows ? h : w, divisions = std::max(pose.nCount, 1);
            DrawBands(dst, im, s, rows, (size + divisions - 1) / divisions,
                      [value](int k) { return k % 2 == 0 ? value : -value; });
            break;
        }
        case kImageWaveHorizontal:
        case kImageWaveVertical: {
            bool rows = pose.nKind == kImageWaveHorizontal;
            int size = rows ? h : w, group = std::max(pose.nRoughness, 1);
            DrawBands(dst, im, s, rows, group, [&](int k) {
                // For example, with size 64, group 8, nCount 1 and nPhase 0, band 0 uses an angle
                // of 45 degrees and band 7 uses 360 degrees.
                double angle = pose.nCount * (pose.nPhase + (k + 1.0) * group * 360.0 / size);
                return EffectValueDots(pose.dValue * SineDegrees(angle));
            });
            break;
        }
        case kImageRotateA:
        case kImageRotateB:
            RotateCopy(*g, target, im.nX + w / 2, im.nY + h / 2, *s.sd, s.rect, pose.dValue, true);
            break;
        case kImageCardTurn: DrawCardTurn(dst, im, s, pose.dValue); break;
        case kImageCircle:
            CircleCopy(*g, target, im.nX + w / 2, im.nY + h / 2, *s.sd, s.rect.x + w / 2, s.rect.y + h / 2, s.rect,
                       EffectValueDots(pose.dValue * scale), std::max(EffectValueDots(pose.nRoughness * scale), 1),
                       true);
            break;
        case kImageZoom: {
            // A value of 32 leaves the size unchanged. Value 40 unenlarged gives e = 8 and half =
            // 4, so the image is drawn 4 dots up-left at 8 dots larger. When enlarged, the
            // difference is scaled and then halved, rounding down.
            int64_t e = enlarged ? FloorDiv(static_cast<int64_t>(std::floor((value - 32.0) * scale)), 2) : value - 32;
            int64_t half = FloorDiv(e, 2);
            DDBltStretch(dst, ToInt(im.nX - half), ToInt(im.nY - half), ToInt(w + e), ToInt(h + e), s.sd, s.rect.x,
                         s.rect.y, w, h, kKeyed);
            break;
        }
        case kImageLens: DrawLens(*g, target, im, s, pose, scratch); break;
        case kImageColourChange:
            ColourChangeCopy(*g, target, im.nX, im.nY, *s.sd, s.rect, value, pose.nColour, true);
            break;
        case kImageTranslucent:
            // When bTranslucent is false, the translucent kind draws plainly.
            if (pose.bTranslucent)
                TranslucentCopy(*g, target, im.nX, im.nY, *s.sd, s.rect, true);
            else
                plain();
            break;
        case kImageMosaic:
            // A false result is a refusal. BlurCopy, for instance, refuses when either surface
            // holds colour indices.
            if (!MosaicCopy(*g, target, im.nX, im.nY, *s.sd, s.rect, std::max(value, 1), true)) {
                LogRefusalOnce(scratch.m_bMosaicRefusalLogged, "8ビットモザイクは不可能！");
                plain();
            }
            break;
        case kImageBlur:
            if (!BlurCopy(*g, target, im.nX, im.nY, *s.sd, s.rect, std::max(value, 0), true, scratch.m_aBlurSums)) {
                LogRefusalOnce(scratch.m_bBlurRefusalLogged, "8ビットぼかしは不可能！");
                plain();
            }
            break;
        default: plain(); break;
    }
}
