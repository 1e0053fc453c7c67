/*
 * Encodes a 32-bit ARGB pixel buffer as an 8-bit RGB PNG through libpng, row by row, dropping the
 * top byte of each pixel. It returns false with a message naming the path when the file cannot be
 * opened, when encoding fails, or when closing fails.
 */
#include "host/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace host {

bool WritePng(const std::string& path, const uint32_t* pixels, int width, int height, int pitchPixels,
              std::string& error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back to this setjmp, so every later failure lands in this
    // branch and frees the structs and closes the file.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        error = "PNG encoding failed for " + path;
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        // The pitch is in pixels, not bytes, so rows may be wider than width.
        const uint32_t* src = pixels + static_cast<size_t>(y) * pitchPixels;
        for (int x = 0; x < width; ++x) {
            // Red from bits 16 to 23, green from 8 to 15, blue from 0 to 7.
            row[x * 3 + 0] = static_cast<png_byte>(src[x] >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // fclose flushes buffered output, so a full disk may only show up here.
    bool ok = std::fclose(f) == 0;
    if (!ok) error = "cannot finish " + path;
    return ok;
}

}  // namespace host
