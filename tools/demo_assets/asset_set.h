// The files of the demo game as they are generated: a relative path (with "/"
// separators) and the bytes. Kept in insertion order so that runs are repeatable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue.h"
#include "image/canvas.h"

namespace demo {

struct Asset {
    std::string path;
    std::vector<uint8_t> bytes;
};

class AssetSet {
public:
    void Add(std::string path, std::vector<uint8_t> bytes);
    // Encodes a picture with the game palette as an 8-bit bitmap.
    void AddPicture(std::string path, const Canvas& canvas);
    const std::vector<Asset>& All() const { return assets_; }
    Catalogue& Cells() { return cells_; }
    const Catalogue& Cells() const { return cells_; }

private:
    Catalogue cells_;
    std::vector<Asset> assets_;
};

}  // namespace demo
