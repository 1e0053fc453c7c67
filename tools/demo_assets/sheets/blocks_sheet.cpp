// Assembles "bmp/Block.bmp" from the tile groups and notes every tile.
#include <stdexcept>
#include <string>

#include "generators.h"
#include "sheets/blocks.h"

namespace demo {

// Block numbers map to cells column by column: number n sits in column n / kBlockRows and row n %
// kBlockRows, so consecutive numbers run down one column before moving to the next.
void AddBlockSheet(AssetSet& out) {
    Canvas sheet(kBlockColumns * 32, kBlockRows * 32, kClear);
    // used marks taken cells so each block number is placed only once; cell 0 is claimed up front
    // and gets a note but no drawing.
    std::vector<bool> used(kBlockColumns * kBlockRows, false);
    used[0] = true;  // the empty cell: never drawn by the runtime
    out.Cells().Note("bmp/Block.bmp", 0, 0, 32, 32, "block 0: empty cell (left blank)", "runtime: graphic 0 = nothing drawn");
    for (auto group : {GroundBlocks, HazardBlocks, GadgetBlocks})
        for (const BlockDef& def : group()) {
            // Number 0, numbers past the grid and repeated numbers all throw, which stops the
            // whole sheet build.
            if (def.number <= 0 || def.number >= kBlockColumns * kBlockRows || used[def.number])
                throw std::runtime_error("block number clash: " + std::to_string(def.number));
            used[def.number] = true;
            Canvas tile(32, 32, kClear);
            def.draw(tile);
            int x = (def.number / kBlockRows) * 32, y = (def.number % kBlockRows) * 32;
            sheet.Blit(tile, x, y, false);
            out.Cells().Note("bmp/Block.bmp", x, y, 32, 32,
                             "block " + std::to_string(def.number) + ": " + def.name + " (" + def.use + ")",
                             "block / character graphic kind 0");
        }
    out.AddPicture("bmp/Block.bmp", sheet);
}

}  // namespace demo
