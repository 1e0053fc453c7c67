/*
 * Decodes one bitmap with DecodeBmp, then requires 8 bits per pixel, a 256-entry colour table and
 * magenta at entry 0. A decode failure stops the check, but the three format faults are each
 * reported independently.
 */
#include <string>

#include "check/checks.h"
#include "image/bmp_reader.h"

namespace check {

void CheckBmp(const std::string& name, const Bytes& bytes, Problems& out) {
    demo::BmpImage image;
    std::string error;
    if (!demo::DecodeBmp(bytes, image, error)) {
        out.Add(name, "not a loadable bitmap: " + error);
        return;
    }
    if (image.bitsPerPixel != 8) out.Add(name, "expected 8 bits per pixel, found " + std::to_string(image.bitsPerPixel));
    if (image.colourTable.size() != 256) out.Add(name, "expected a 256-colour table");
    // The emptiness test keeps colourTable[0] from being read when the table is missing.
    if (!image.colourTable.empty() && image.colourTable[0] != 0xFF00FFu) out.Add(name, "colour 0 is not the transparent magenta");
}

}  // namespace check
