// The inner loops of the copies: one row at a time, SSE2 where it pays.
#pragma once

#include <cstdint>

// Plain copy, alpha forced to opaque (reading a target that has no alpha).
void CopyRowOpaqueAlpha(uint32_t* dst, const uint32_t* src, int n);
// Keyed copy: source pixels with (pixel & mask) == value are skipped.
void KeyedRow32(uint32_t* dst, const uint32_t* src, int n, uint32_t mask, uint32_t value);
// Keyed copy of palette indices.
void KeyedRow8(uint8_t* dst, const uint8_t* src, int n, uint8_t key);
// True when no pixel of the row is skipped by the key.
bool RowHasNoKey32(const uint32_t* src, int n, uint32_t mask, uint32_t value);
