/*
 * Turns the authoring map of a stage into placed blocks, characters and items. cMapKey registers
 * the legend fields read from the file. ExpandStageMap first checks that every legend entry is one
 * Shift-JIS character and is named only once. It then walks the rows top to bottom and the cells
 * left to right, splitting each row with Characters and appending a placement through Place for
 * each block, character and item the cell's key names. The first problem found is refused through
 * the record IO and ends the expansion.
 */
#include "data/stage/stage_map_form.h"

#include <map>

#include "core/log.h"
#include "data/record_io.h"
#include "data/stage/stage_data.h"
#include "text/sjis_text.h"

void cMapKey::RegisterFields(uint32_t) {
    Text("char", m_strChar);
    Field("from", m_nFrom);
    Field("block", m_nBlock);
    Field("chara", m_nChara);
    Field("item", m_nItem);
}

namespace {


// The characters of a Shift-JIS row, one string each.
std::vector<std::string> Characters(const std::string& row) {
    std::vector<std::string> out;
    for (size_t i = 0; i < row.size(); ++i) {
        // A lead byte with a byte after it makes a two-byte character; a lead byte at the end of
        // the row stands alone. With the loop's own ++i, adding n - 1 moves i past the whole
        // character, so an ASCII letter followed by one two-byte character gives two strings, of
        // one and of two bytes.
        size_t n = (IsSjisLead(static_cast<unsigned char>(row[i])) && i + 1 < row.size()) ? 2 : 1;
        out.push_back(row.substr(i, n));
        i += n - 1;
    }
    return out;
}

std::string Shown(const std::string& sjis) { return ToUtf8Lenient(sjis); }

// A placed copy of palette entry `index` that inherits every group from it.
// From the stage palette the entry's values are copied as well, so that the
// file reads the same with or without the inheritance copy; the common
// palette is not known here and fills the placement when the stage is read.
template <class T>
bool Place(const std::vector<T>& palette, uint8_t from, int16_t index, size_t groups, int x, int y,
           std::vector<T>& placed, const char* what, cRecordIO& io) {
    T record;
    // Only a stage-palette entry is copied, after its index is checked against the stage palette.
    // A common-palette placement starts from a default record and keeps only the index, which must
    // not be negative. Any other palette number is refused.
    if (from == INHERIT_STAGE) {
        if (!IndexDesignates(index, palette.size())) {
            io.Reject(FormatText("the legend names %s %d; the stage palette has %zu", what, index, palette.size()));
            return false;
        }
        record = palette[static_cast<size_t>(index)];
    } else if (from != INHERIT_COMMON || index < 0) {
        io.Reject(FormatText("the legend's %s %d comes from palette %d (1 common, 2 stage)", what, index, from));
        return false;
    }
    record.m_nInheritFrom = from;
    record.m_nInheritIndex = index;
    // Every one of the `groups` inheritance switches is set to 1, so each group follows the
    // palette entry.
    record.m_vInherit.assign(groups, 1);
    record.m_nX = static_cast<uint16_t>(x);
    record.m_nY = static_cast<uint16_t>(y);
    placed.push_back(std::move(record));
    return true;
}

}  // namespace

void ExpandStageMap(cStageData& stage, const std::vector<std::string>& rows, const std::vector<cMapKey>& legend,
                    cRecordIO& io) {
    // Maps each legend character to its entry; the pointers point into `legend`, which outlives
    // this function's loops.
    std::map<std::string, const cMapKey*> keys;
    for (const cMapKey& key : legend) {
        // Comparing whole character strings lets a two-byte character be a key; an entry of zero
        // characters or of several characters is refused.
        if (Characters(key.m_strChar).size() != 1) {
            io.Reject("a legend entry names one character, not \"" + Shown(key.m_strChar) + "\"");
            return;
        }
        if (!keys.emplace(key.m_strChar, &key).second) {
            io.Reject("the legend names \"" + Shown(key.m_strChar) + "\" twice");
            return;
        }
    }
    // Fewer rows than the stage's height, or shorter rows than its width, are allowed; the missing
    // cells stay empty.
    if (static_cast<long long>(rows.size()) > stage.m_nHeight) {
        io.Reject(FormatText("the map has %zu rows; the stage is %d blocks high", rows.size(), stage.m_nHeight));
        return;
    }
    for (size_t y = 0; y < rows.size(); ++y) {
        std::vector<std::string> cells = Characters(rows[y]);
        if (static_cast<long long>(cells.size()) > stage.m_nWidth) {
            io.Reject(FormatText("map row %zu has %zu cells; the stage is %d blocks wide", y, cells.size(), stage.m_nWidth));
            return;
        }
        for (size_t x = 0; x < cells.size(); ++x) {
            auto it = keys.find(cells[x]);
            if (it == keys.end()) {
                // A space or dot that the legend does not name is an empty cell. A legend entry
                // for either one wins, since the lookup comes first.
                if (cells[x] == " " || cells[x] == ".") continue;
                io.Reject(FormatText("map row %zu, column %zu: \"%s\" is not in the legend", y, x, Shown(cells[x]).c_str()));
                return;
            }
            const cMapKey& key = *it->second;
            const int cx = static_cast<int>(x), cy = static_cast<int>(y);
            // A negative index means the key places nothing of that kind, so one cell can hold a
            // block, a character and an item at once. For example, a key with block 3, chara -1
            // and item 0 from palette 2 adds a copy of stage block 3 and a copy of stage item 0 at
            // this cell.
            if (key.m_nBlock >= 0 && !Place(stage.m_palette.vBlocks, key.m_nFrom, key.m_nBlock, BLOCK_INHERIT_GROUPS, cx,
                                            cy, stage.m_vBlocks, "block", io))
                return;
            if (key.m_nChara >= 0 && !Place(stage.m_palette.vCharas, key.m_nFrom, key.m_nChara, CHARA_INHERIT_GROUPS, cx,
                                            cy, stage.m_vCharas, "character", io))
                return;
            if (key.m_nItem >= 0 && !Place(stage.m_palette.vItems, key.m_nFrom, key.m_nItem, ITEM_INHERIT_GROUPS, cx, cy,
                                           stage.m_vItems, "item", io))
                return;
        }
    }
}
