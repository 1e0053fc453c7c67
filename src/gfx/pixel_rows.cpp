/*
 * Row kernels for surface copies: SSE2 handles four 32-bit or sixteen 8-bit pixels per step, and a
 * scalar loop takes the remainder. Unaligned loads and stores are used, so rows need no alignment.
 * Keyed copies leave a destination pixel untouched wherever the source pixel matches the key.
 */
#include "gfx/pixel_rows.h"

#include <emmintrin.h>

void CopyRowOpaqueAlpha(uint32_t* dst, const uint32_t* src, int n) {
    int i = 0;
    // OR-ing 0xFF000000 sets the alpha byte to opaque and leaves the colour unchanged.
    const __m128i a = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), a));
    for (; i < n; ++i) dst[i] = src[i] | 0xFF000000u;
}

void KeyedRow32(uint32_t* dst, const uint32_t* src, int n, uint32_t mask, uint32_t value) {
    int i = 0;
    const __m128i vm = _mm_set1_epi32(static_cast<int>(mask));
    const __m128i vv = _mm_set1_epi32(static_cast<int>(value));
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // Lanes where the masked source equals the key become all ones. The movemask gives 16
        // bits, four per pixel: 0 means a straight store, 0xFFFF means every pixel is skipped and
        // the destination is left alone, and anything else blends lane by lane.
        __m128i skip = _mm_cmpeq_epi32(_mm_and_si128(s, vm), vv);
        int bits = _mm_movemask_epi8(skip);
        if (bits == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
        } else if (bits != 0xFFFF) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                             _mm_or_si128(_mm_and_si128(skip, d), _mm_andnot_si128(skip, s)));
        }
    }
    // The scalar tail covers the last n % 4 pixels.
    for (; i < n; ++i)
        if ((src[i] & mask) != value) dst[i] = src[i];
}

void KeyedRow8(uint8_t* dst, const uint8_t* src, int n, uint8_t key) {
    int i = 0;
    const __m128i vk = _mm_set1_epi8(static_cast<char>(key));
    for (; i + 16 <= n; i += 16) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // The same scheme with byte lanes, one movemask bit per index.
        __m128i skip = _mm_cmpeq_epi8(s, vk);
        int bits = _mm_movemask_epi8(skip);
        if (bits == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
        } else if (bits != 0xFFFF) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                             _mm_or_si128(_mm_and_si128(skip, d), _mm_andnot_si128(skip, s)));
        }
    }
    for (; i < n; ++i)
        if (src[i] != key) dst[i] = src[i];
}

// A plain scan that stops at the first keyed pixel; an empty row (n <= 0) counts as having no key.
bool RowHasNoKey32(const uint32_t* src, int n, uint32_t mask, uint32_t value) {
    for (int i = 0; i < n; ++i)
        if ((src[i] & mask) == value) return false;
    return true;
}
