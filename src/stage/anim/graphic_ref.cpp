/*
 * Maps a graphic reference to a source cell of its sheet kind. Each kind has its own grid layout,
 * and the animation value and facing shift or mirror the cell according to the role. A negative
 * number or an unknown kind gives an invalid cell.
 */
#include "stage/anim/graphic_ref.h"

#include "data/database.h"

cGraphicCell ResolveGraphic(const cGraphicRef& ref, int animValue, bool facingRight, eGraphicRole role,
                            const cDatabase& db, const cSheetSizes* sizes) {
    cGraphicCell g;
    g.nSheet = ref.nSheet;
    const long long number = ref.nNumber;
    // The sheet kind is kept even on an invalid cell.
    if (number < 0) return g;
    const bool character = role == eGraphicRole::Character;
    switch (ref.nSheet) {
        case SHEET_BLOCKS:
            // Blocks run 15 to a column: number 17 gives x 32, y 64.
            g.nSrcX = static_cast<int>(number / 15) * 32;
            g.nSrcY = static_cast<int>(number % 15) * 32;
            g.bValid = true;
            break;
        case SHEET_CHARAS: {
            g.nSheetIndex = static_cast<int>(number / 15);
            long long column = ref.nColumn;
            if (character) {
                // A character's column moves by the animation value and mirrors when it faces
                // right.
                column += animValue;
                g.bMirrored = facingRight;
            } else if (column >= 20) {
                column -= 20;
                g.bMirrored = true;
            }
            g.nSrcX = static_cast<int>(column * 32);
            g.nSrcY = static_cast<int>(number % 15) * 32;
            g.bValid = true;
            // A sheet index of 8 or more, a negative column, or a cell past a known sheet size
            // falls back. A size of 0 skips the size test.
            const bool outside =
                g.nSheetIndex >= 8 || column < 0 ||
                (sizes && g.nSheetIndex < 8 && sizes->anCharaWidth[g.nSheetIndex] > 0 &&
                 (g.nSrcX + 32 > sizes->anCharaWidth[g.nSheetIndex] || g.nSrcY + 32 > sizes->anCharaHeight[g.nSheetIndex]));
            if (outside) {
                g.nSheetIndex = 0;
                g.nSrcX = g.nSrcY = 0;
                g.bFallback = true;
            }
            break;
        }
        case SHEET_ITEMS:
            // Item columns are 64 pixels wide, and the Item role moves 32 pixels per animation
            // value.
            g.nSrcX = static_cast<int>(number / 15) * 64 + (role == eGraphicRole::Item ? animValue * 32 : 0);
            g.nSrcY = static_cast<int>(number % 15) * 32;
            g.bValid = true;
            break;
        case SHEET_SHOTS:
            // Shots run 30 to a column.
            g.nSrcX = static_cast<int>(number / 30) * 64;
            g.nSrcY = static_cast<int>(number % 30) * 32;
            g.bMirrored = character && facingRight;
            g.bValid = true;
            break;
        case SHEET_CHARA_IMAGE: {
            // A number past the image database gives an invalid cell.
            if (number >= db.BmpCharaExcCount()) return g;
            const cBmpCharaExcData& e = db.m_BmpCharaExc[static_cast<size_t>(number)];
            g.nSheetIndex = static_cast<int>(number);
            long long c = ref.nColumn + (character ? animValue : 0);
            if (c < 0) c = 0;
            if (e.m_bCellWidth && e.m_nCellWidth > 0) {
                const int k = e.m_nCellWidth;
                // With a cell width of k, a row holds 16 / k cells, at least 1: with k = 2 the
                // size is 64, and c = 10 gives x 128, y 64.
                const int perRow = 16 / k > 0 ? 16 / k : 1;
                g.nSize = 32 * k;
                g.nSrcX = static_cast<int>(c % perRow) * g.nSize;
                g.nSrcY = static_cast<int>(c / perRow) * g.nSize;
            } else {
                g.nSrcX = static_cast<int>(c % 16) * 32;
                g.nSrcY = static_cast<int>(c / 16) * 32;
            }
            g.bMirrored = character && facingRight;
            g.bValid = true;
            break;
        }
        default: break;
    }
    return g;
}
