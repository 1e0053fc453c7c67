// Graphic references: a sheet kind, a number and a column, resolved into a
// plain description of the picture cell the drawing copies (which sheet,
// where in it, how large, mirrored or not). The drawing maps the sheet to
// its surfaces.
#pragma once

#include <cstdint>

class cDatabase;

enum eSheetKind : uint8_t {
    SHEET_BLOCKS = 0,
    SHEET_CHARAS = 1,
    SHEET_ITEMS = 2,
    SHEET_SHOTS = 3,
    SHEET_CHARA_IMAGE = 4,  // an entry of the character image database
    SHEET_KINDS = 5,
};

// Who shows the graphic: the animation value moves characters on sheets 1
// and 4 and items on sheet 2; characters pick the mirrored sheet by facing.
enum class eGraphicRole { Character, Item, Block, Other };

struct cGraphicRef {
    uint8_t nSheet = 0;
    int16_t nNumber = 0;
    int16_t nColumn = 0;
};

struct cGraphicCell {
    bool bValid = false;  // false: nothing to draw
    int nSheet = 0;       // sheet kind
    int nSheetIndex = 0;  // kind 1: character sheet 0..7; kind 4: image database entry
    int nSrcX = 0;
    int nSrcY = 0;
    int nSize = 32;       // square cell size in pixels
    bool bMirrored = false;
    bool bFallback = false;  // kind 1 outside its sheet: cell (0, 0) of sheet 0
};

// Sizes of the loaded character sheets, for the kind-1 fallback (0 where the
// scene does not know them: no fallback test).
struct cSheetSizes {
    int anCharaWidth[8] = {};
    int anCharaHeight[8] = {};
};

cGraphicCell ResolveGraphic(const cGraphicRef& ref, int animValue, bool facingRight, eGraphicRole role,
                            const cDatabase& db, const cSheetSizes* sizes = nullptr);
