// Creating, loading and releasing surfaces.
#include <cstring>
#include <map>
#include <new>
#include <string>

#include "core/close_request.h"
#include "core/error_box.h"
#include "core/log.h"
#include "data/game_path.h"
#include "gfx/bmp_reader.h"
#include "gfx/dd.h"
#include "gfx/surface_convert.h"

namespace {

void SetText(char* dst, size_t size, const char* text) {
    std::strncpy(dst, text ? text : "", size - 1);
    dst[size - 1] = '\0';
}

// A software device has no texture rules of its own; the limit keeps the
// messages of a real device for absurdly large pictures.
void CheckTextureLimits(const cGraphics& g, int w, int h, const char* name) {
    bool warn = false;
    if (w > g.m_nMaxTextureWidth) {
        ReportLog("このビデオカードでは横幅%dを超える画像はサポートされていません！", g.m_nMaxTextureWidth);
        warn = true;
    }
    if (h > g.m_nMaxTextureHeight) {
        ReportLog("このビデオカードでは縦幅%dを超える画像はサポートされていません！", g.m_nMaxTextureHeight);
        warn = true;
    }
    if (warn) ReportLog("上記の理由でテクスチャの描画が失敗する可能性があります。(%s)", name);
}

void Finish(cGraphics& g, DDSURFACEDATA* sd, bool keyed, int memory) {
    sd->bKeyed = keyed;
    sd->nMemory = memory;
    sd->nTexWidth = sd->nWidth;
    sd->nTexHeight = sd->nHeight;
    sd->bLost = false;
    if (g.m_bDirect3D) {
        sd->lpDT = std::make_unique<DDTEXTUREDATA>();
        sd->lpDT->bColorKey = keyed;
    }
    g.RegisterSurface(sd);
}

// Under the Direct3D rules a texture that cannot be made ends the program
// with the message start-up gave the layer, which points to the DirectDraw
// rules; here only memory can run out.
void TextureFailure(const cGraphics& g, const char* name) {
    TraceLog("surface %s: out of memory", name);
    if (!g.m_bDirect3D) return;
    constexpr unsigned kOutOfMemory = 0x8007000Eu;  // the device's E_OUTOFMEMORY
    ReportLog("D3DXCreateTexture Err hr = %x", kOutOfMemory);
    if (g.m_strTextureFailure.empty()) return;
    ReportError("%s", g.m_strTextureFailure.c_str());
    PostCloseRequest();
}

}  // namespace

bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, bool bKeyed, int nMemory) {
    cGraphics* g = GfxReady();
    if (!g || !lpSD) return false;
    DDReleaseSurface(lpSD);
    if (nWidth <= 0 || nHeight <= 0 || nWidth > kMaxBitmapSide || nHeight > kMaxBitmapSide) return false;
    SetText(lpSD->szSurfaceType, sizeof lpSD->szSurfaceType, "OffScreen");
    SetText(lpSD->szFileName, sizeof lpSD->szFileName, "E");
    if (g->m_bDirect3D) CheckTextureLimits(*g, nWidth, nHeight, lpSD->szFileName);
    try {
        size_t n = static_cast<size_t>(nWidth) * nHeight;
        if (g->Is8Bit()) {
            lpSD->indices.assign(n, 0);
        } else {
            // A new texture is cleared to transparent black; a DirectDraw
            // surface is filled with palette entry 0.
            lpSD->pixels.assign(n, g->m_bDirect3D ? 0u : g->PalPixel(0));
        }
    } catch (const std::bad_alloc&) {
        lpSD->FreePixels();
        TextureFailure(*g, lpSD->szFileName);
        return false;
    }
    lpSD->nWidth = nWidth;
    lpSD->nHeight = nHeight;
    Finish(*g, lpSD, bKeyed, nMemory);
    lpSD->bOpaque = ScanOpaque(*g, *lpSD);
    return true;
}

bool DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* szPath, bool bKeyed, int nMemory, int nMirrorW,
                             int nMirrorH, bool bSizeOnly) {
    cGraphics* g = GfxReady();
    if (!g || !lpSD || !szPath) return false;
    DDReleaseSurface(lpSD);
    std::string disk;
    cBitmapImage image;
    std::string error;
    if (!ResolveGamePath(szPath, disk) || !ReadBitmapFile(disk, image, error)) {
        ReportLog("LoadImage Err %s", szPath);
        if (!error.empty()) TraceLog("LoadImage %s: %s", szPath, error.c_str());
        return false;
    }
    SetText(lpSD->szSurfaceType, sizeof lpSD->szSurfaceType, "OffScreenFromFile");
    SetText(lpSD->szFileName, sizeof lpSD->szFileName, szPath);
    lpSD->nMirrorW = nMirrorW;
    lpSD->nMirrorH = nMirrorH;
    if (bSizeOnly) {
        // Only the size is wanted: no pixels are kept.
        lpSD->nWidth = image.nWidth;
        lpSD->nHeight = image.nHeight;
        lpSD->bKeyed = bKeyed;
        lpSD->nMemory = nMemory;
        return true;
    }
    if (g->m_bDirect3D) CheckTextureLimits(*g, image.nWidth, image.nHeight, szPath);
    try {
        if (!ConvertBitmap(*g, image, bKeyed, *lpSD)) return false;
    } catch (const std::bad_alloc&) {
        lpSD->FreePixels();
        TextureFailure(*g, szPath);
        return false;
    }
    MirrorCells(*lpSD, nMirrorW, nMirrorH);
    Finish(*g, lpSD, bKeyed, nMemory);
    lpSD->bOpaque = ScanOpaque(*g, *lpSD);
    return true;
}

void DDReleaseSurface(DDSURFACEDATA* lpSD) {
    if (!lpSD) return;
    if (cGraphics* g = GfxOrNull()) g->UnregisterSurface(lpSD);
    lpSD->FreePixels();
    lpSD->lpDT.reset();
    lpSD->nWidth = lpSD->nHeight = lpSD->nTexWidth = lpSD->nTexHeight = 0;
    lpSD->bOpaque = false;
    lpSD->bLost = false;
    lpSD->Touch();
}
