/*
 * Collects the generated demo files in insertion order; pictures become 8-bit bitmaps in the game
 * palette.
 */
#include "asset_set.h"

#include <stdexcept>

#include "image/bmp_writer.h"

namespace demo {

void AssetSet::Add(std::string path, std::vector<uint8_t> bytes) {
    // A repeated path throws std::runtime_error; the check is a linear scan.
    for (const Asset& a : assets_)
        if (a.path == path) throw std::runtime_error("generated twice: " + path);
    assets_.push_back({std::move(path), std::move(bytes)});
}

void AssetSet::AddPicture(std::string path, const Canvas& canvas) {
    Add(std::move(path), EncodeBmp8(canvas, GamePalette()));
}

}  // namespace demo
