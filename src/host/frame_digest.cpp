#include "host/frame_digest.h"

namespace host {

uint64_t HashBytes(const void* data, unsigned long size, uint64_t h) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (unsigned long i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

uint64_t HashFrame(const uint32_t* pixels, int width, int height, int pitch) {
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = pixels + static_cast<long>(y) * pitch;
        // Only the colour is part of the picture; the unused top byte is not.
        for (int x = 0; x < width; ++x) {
            uint32_t c = row[x] & 0x00FFFFFFu;
            h ^= c;
            h *= 1099511628211ull;
        }
    }
    return h;
}

}  // namespace host
