/*
 * Decodes BMP data, from memory or from a file read whole, into a cBitmapImage of opaque 32-bit
 * pixels, keeping the raw indices as well for images of 8 bits or fewer. cDecoder::Run validates
 * the file and info headers, takes the bit masks and colour table, and sizes the output. It then
 * hands the pixel data either to the row decoder or to the RLE decoder, and palette images are
 * finally turned into pixels through the colour table. Every failure goes through Fail, which
 * records the reason and empties the output, so a caller gets either a whole image or an empty one
 * plus an error string.
 */
#include "gfx/bmp_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// These are the BMP biCompression codes this decoder accepts.
enum : uint32_t { kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6 };

// The reads are little-endian; callers bounds-check the bytes before calling.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

// One colour channel given by a bit mask, scaled to 8 bits.
struct cChannel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    // The shift is the position of the mask's lowest set bit, and max is the mask moved down to
    // bit 0. For mask 0x03E0, shift is 5 and max is 31.
    explicit cChannel(uint32_t m = 0) : mask(m) {
        if (!mask) return;
        while (!((mask >> shift) & 1u)) ++shift;
        max = mask >> shift;
    }
    uint32_t Get(uint32_t v) const {
        // A zero mask yields 0. Otherwise c * 255 / max scales the channel, so with max 31 a value
        // of 31 gives 255 and 16 gives 131.
        if (!max) return 0;
        uint64_t c = (v & mask) >> shift;
        return static_cast<uint32_t>(c * 255u / max);
    }
};

// A mask is usable when its bits are contiguous.
bool ContiguousMask(uint32_t m) {
    if (!m) return true;
    while (!(m & 1u)) m >>= 1;
    // Once the trailing zeros are shifted off, contiguous ones form 2^k - 1, and m & (m + 1) is
    // then 0. 0x7C00 becomes 0x1F, which passes; 0x5 gives 0x5 & 0x6 = 4, which fails.
    return (m & (m + 1)) == 0;
}

class cDecoder {
public:
    cDecoder(const uint8_t* data, size_t size, cBitmapImage& out, std::string& error)
        : data_(data), size_(size), out_(out), error_(error) {}

    bool Run() {
        // The minimum is the 14-byte file header plus the smallest, 12-byte, info header.
        if (size_ < 14 + 12) return Fail("file too short for a bitmap header");
        if (data_[0] != 'B' || data_[1] != 'M') return Fail("not a bitmap (no BM signature)");
        uint32_t offBits = U32(data_ + 10);
        uint32_t headerSize = U32(data_ + 14);
        // size_ is at least 26 here, so size_ - 14 cannot wrap.
        if (headerSize < 12 || headerSize > size_ - 14) return Fail("bad info header size");
        const uint8_t* h = data_ + 14;
        int64_t width = 0, height = 0;
        uint32_t compression = kBiRgb, clrUsed = 0;
        size_t tableEntrySize = 4;
        // The 12-byte core header has 16-bit sides and 3-byte colour table entries. Its height is
        // read signed so that a negative value still means top-down.
        if (headerSize == 12) {
            width = U16(h + 4);
            height = static_cast<int16_t>(U16(h + 6));
            bits_ = U16(h + 10);
            tableEntrySize = 3;
        } else {
            // A header under 16 bytes cannot hold the bit count at offset 14.
            if (headerSize < 16) return Fail("bad info header size");
            width = I32(h + 4);
            height = I32(h + 8);
            bits_ = U16(h + 14);
            if (headerSize >= 20) compression = U32(h + 16);
            if (headerSize >= 36) clrUsed = U32(h + 32);
        }
        // The width must be positive. A negative height means rows are stored top to bottom.
        if (width <= 0 || height == 0) return Fail("bitmap has no pixels");
        topDown_ = height < 0;
        if (height < 0) height = -height;
        // width * height is computed in int64_t, so it cannot overflow before the comparison.
        if (width > kMaxBitmapSide || height > kMaxBitmapSide || width * height > kMaxBitmapPixels)
            return Fail("bitmap dimensions are out of range");
        width_ = static_cast<int>(width);
        height_ = static_cast<int>(height);

        switch (bits_) {
            case 1: case 4: case 8: case 16: case 24: case 32: break;
            default: return Fail("unsupported bit count");
        }
        if (compression == kBiRle8 && bits_ != 8) return Fail("RLE8 needs 8 bits");
        if (compression == kBiRle4 && bits_ != 4) return Fail("RLE4 needs 4 bits");
        if ((compression == kBiBitfields || compression == kBiAlphaBitfields) && bits_ != 16 && bits_ != 32)
            return Fail("bit fields need 16 or 32 bits");
        if (compression != kBiRgb && compression != kBiRle8 && compression != kBiRle4 &&
            compression != kBiBitfields && compression != kBiAlphaBitfields)
            return Fail("unsupported compression");

        size_t afterHeader = 14 + headerSize;
        // Masks: inside a V2+ header, or just after a plain 40-byte one.
        if (bits_ == 16) {
            // Without bit-field compression these masks apply: 5-5-5 for 16 bits and 8-8-8 for 32
            // bits.
            masks_[0] = 0x7C00; masks_[1] = 0x03E0; masks_[2] = 0x001F;
        } else if (bits_ == 32) {
            masks_[0] = 0xFF0000; masks_[1] = 0xFF00; masks_[2] = 0xFF;
        }
        if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
            // A header of 52 bytes or more holds the masks at offset 40. Otherwise they follow the
            // header: 12 bytes, or 16 when an alpha mask is present, whose fourth is skipped.
            if (headerSize >= 52) {
                for (int i = 0; i < 3; ++i) masks_[i] = U32(h + 40 + 4 * i);
            } else {
                size_t n = compression == kBiAlphaBitfields ? 16 : 12;
                if (afterHeader + n > size_) return Fail("bit field masks past the end of the file");
                for (int i = 0; i < 3; ++i) masks_[i] = U32(data_ + afterHeader + 4 * i);
                afterHeader += n;
            }
            for (uint32_t m : masks_)
                if (!ContiguousMask(m)) return Fail("bad bit field mask");
        }

        if (bits_ <= 8) {
            // A clrUsed of 0 means a full table of 2^bits entries.
            size_t maxEntries = size_t{1} << bits_;
            size_t entries = clrUsed == 0 ? maxEntries : clrUsed;
            if (clrUsed > 65536) return Fail("colour table too long");
            size_t tableBytes = entries * tableEntrySize;
            // The bound check uses the declared count before capping it. With 8 bits and clrUsed
            // 300, all 1200 bytes must lie inside the file, but only 256 entries are read.
            if (afterHeader + tableBytes > size_) return Fail("colour table past the end of the file");
            if (entries > maxEntries) entries = maxEntries;
            out_.colourTable.resize(entries);
            for (size_t i = 0; i < entries; ++i) {
                const uint8_t* e = data_ + afterHeader + i * tableEntrySize;
                // Entries are stored blue, green, red, and are packed here as 0x00RRGGBB.
                out_.colourTable[i] = (static_cast<uint32_t>(e[2]) << 16) | (static_cast<uint32_t>(e[1]) << 8) | e[0];
            }
        }

        // An offset of 0 is taken to mean the pixel data starts right after the colour table.
        if (offBits == 0) offBits = static_cast<uint32_t>(afterHeader + out_.colourTable.size() * tableEntrySize);
        // This only checks the start. DecodeRows and DecodeRle bound their own reads.
        if (offBits < 14 || offBits >= size_) return Fail("pixel data offset outside the file");

        out_.nWidth = width_;
        out_.nHeight = height_;
        out_.nBitCount = bits_;
        size_t count = static_cast<size_t>(width_) * height_;
        // Indices start at 0, so pixels an RLE stream skips show colour table entry 0, or black
        // when the table is empty.
        if (bits_ <= 8) out_.indices.assign(count, 0);
        out_.pixels.assign(count, 0xFF000000u);

        bool ok = false;
        if (compression == kBiRle8 || compression == kBiRle4)
            ok = DecodeRle(offBits, compression == kBiRle4);
        else
            ok = DecodeRows(offBits);
        // A failing decoder has already called Fail, which emptied the output.
        if (!ok) return false;
        if (bits_ <= 8) ResolveIndices();
        return true;
    }

private:
    bool Fail(const char* why) {
        error_ = why;
        out_ = cBitmapImage{};
        return false;
    }

    // Bottom-up files store the last image row first; with height 10, file row 0 lands in image
    // row 9.
    size_t Row(int fileRow) const { return topDown_ ? fileRow : height_ - 1 - fileRow; }

    bool DecodeRows(uint32_t offBits) {
        // Rows are padded to 4 bytes. A width of 5 at 24 bits needs 15 bytes and takes 16.
        uint64_t stride = ((static_cast<uint64_t>(width_) * bits_ + 31) / 32) * 4;
        uint64_t need = stride * static_cast<uint64_t>(height_);
        if (offBits + need > size_) return Fail("pixel data past the end of the file");
        cChannel r(masks_[0]), g(masks_[1]), b(masks_[2]);
        // For the default 8-8-8 masks the low 24 bits are already 0x00RRGGBB, so channel scaling
        // is skipped.
        bool plain32 = bits_ == 32 && masks_[0] == 0xFF0000 && masks_[1] == 0xFF00 && masks_[2] == 0xFF;
        for (int fy = 0; fy < height_; ++fy) {
            const uint8_t* src = data_ + offBits + stride * fy;
            size_t o = Row(fy) * width_;
            switch (bits_) {
                case 1:
                    // At 1 bit the most significant bit is the leftmost pixel.
                    for (int x = 0; x < width_; ++x) out_.indices[o + x] = (src[x >> 3] >> (7 - (x & 7))) & 1;
                    break;
                case 4:
                    for (int x = 0; x < width_; ++x)
                        out_.indices[o + x] = (x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4);
                    break;
                case 8: std::memcpy(&out_.indices[o], src, width_); break;
                case 16:
                    for (int x = 0; x < width_; ++x) {
                        uint32_t v = U16(src + 2 * x);
                        out_.pixels[o + x] = 0xFF000000u | (r.Get(v) << 16) | (g.Get(v) << 8) | b.Get(v);
                    }
                    break;
                case 24:
                    for (int x = 0; x < width_; ++x) {
                        const uint8_t* p = src + 3 * x;
                        out_.pixels[o + x] = 0xFF000000u | (static_cast<uint32_t>(p[2]) << 16) |
                                             (static_cast<uint32_t>(p[1]) << 8) | p[0];
                    }
                    break;
                case 32:
                    // The fourth byte is not alpha for the system loader; it is ignored.
                    for (int x = 0; x < width_; ++x) {
                        uint32_t v = U32(src + 4 * x);
                        out_.pixels[o + x] =
                            plain32 ? (0xFF000000u | (v & 0xFFFFFFu))
                                    : (0xFF000000u | (r.Get(v) << 16) | (g.Get(v) << 8) | b.Get(v));
                    }
                    break;
            }
        }
        return true;
    }

    bool DecodeRle(uint32_t offBits, bool rle4) {
        const uint8_t* p = data_ + offBits;
        const uint8_t* end = data_ + size_;
        // y counts file rows (bottom-up unless top-down). x stops at the
        // row's end: every column past it is the same clipped place, and a
        // file of endless runs must not carry it round to a negative index.
        int x = 0, y = 0;
        // x never passes width_. A delta or run beyond the row end leaves x at width_, where put
        // writes nothing.
        auto advance = [&](int n) { x = std::min(x + n, width_); };
        auto put = [&](int value) {
            if (x >= width_) return;
            if (y < height_) out_.indices[Row(y) * width_ + x] = static_cast<uint8_t>(value);
            ++x;
        };
        while (y < height_) {
            // Every RLE command takes at least two bytes.
            if (end - p < 2) {
                // A stream that stops right after its last row is complete.
                if (y >= height_ - 1 && x >= width_) return true;
                return Fail("RLE data past the end of the file");
            }
            int count = p[0], value = p[1];
            p += 2;
            if (count > 0) {
                if (x >= width_) {
                    // A run past the row's end is clipped, not wrapped.
                    advance(count);
                    continue;
                }
                // An encoded run repeats value count times; RLE4 alternates its high and low
                // nibbles. Count 5 with value 0x12 gives 1, 2, 1, 2, 1.
                for (int i = 0; i < count; ++i) put(rle4 ? ((i & 1) ? (value & 0x0F) : (value >> 4)) : value);
                continue;
            }
            switch (value) {
                case 0: x = 0; ++y; break;                  // end of line
                case 1: return true;                        // end of bitmap
                case 2:                                     // delta
                    if (end - p < 2) return Fail("RLE data past the end of the file");
                    advance(p[0]);
                    // A delta moves right by p[0] and on by p[1] file rows; y may jump past
                    // height_, which ends the loop.
                    y += p[1];
                    p += 2;
                    break;
                default: {                                   // absolute run
                    int n = value;
                    // An absolute run of n pixels takes n bytes in RLE8 and (n + 1) / 2 bytes in
                    // RLE4, padded to an even count. For example, RLE4 with n 5 takes 3 bytes
                    // padded to 4.
                    size_t bytes = rle4 ? static_cast<size_t>((n + 1) / 2) : static_cast<size_t>(n);
                    size_t padded = (bytes + 1) & ~size_t{1};
                    if (static_cast<size_t>(end - p) < bytes) return Fail("RLE data past the end of the file");
                    for (int i = 0; i < n; ++i) put(rle4 ? ((i & 1) ? (p[i / 2] & 0x0F) : (p[i / 2] >> 4)) : p[i]);
                    // The pad byte may be missing at the end of the file, so the step is limited
                    // to the bytes left.
                    p += std::min(padded, static_cast<size_t>(end - p));
                    break;
                }
            }
        }
        return true;
    }

    // Indices past a short colour table show black, as the system loader does.
    void ResolveIndices() {
        const auto& table = out_.colourTable;
        for (size_t i = 0; i < out_.indices.size(); ++i) {
            uint8_t ix = out_.indices[i];
            // Table entries carry no alpha, so each pixel is made opaque.
            out_.pixels[i] = 0xFF000000u | (ix < table.size() ? table[ix] : 0u);
        }
    }

    const uint8_t* data_;
    size_t size_;
    cBitmapImage& out_;
    std::string& error_;
    int width_ = 0, height_ = 0, bits_ = 0;
    bool topDown_ = false;
    uint32_t masks_[3] = {0, 0, 0};
};

}  // namespace

bool DecodeBitmap(const uint8_t* data, size_t size, cBitmapImage& out, std::string& error) {
    // The output is reset first, so a null pointer also leaves an empty image.
    out = cBitmapImage{};
    if (!data) {
        error = "no data";
        return false;
    }
    return cDecoder(data, size, out, error).Run();
}

bool ReadBitmapFile(const std::string& diskPath, cBitmapImage& out, std::string& error) {
    out = cBitmapImage{};
    // The unique_ptr closes the file on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(diskPath.c_str(), "rb"), &std::fclose);
    if (!f) {
        error = "cannot open " + diskPath;
        return false;
    }
    if (std::fseek(f.get(), 0, SEEK_END) != 0) {
        error = "cannot read " + diskPath;
        return false;
    }
    // ftell returns -1 on failure, and the check below rejects that along with sizes over 1 GiB.
    long size = std::ftell(f.get());
    // Uncompressed pixels cannot take more room than this; RLE far less.
    if (size < 0 || size > (long{1} << 30)) {
        error = "file size out of range";
        return false;
    }
    std::rewind(f.get());
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // A zero-byte file skips fread, and DecodeBitmap then fails it as too short.
    if (size > 0 && std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) {
        error = "cannot read " + diskPath;
        return false;
    }
    return DecodeBitmap(bytes.data(), bytes.size(), out, error);
}
