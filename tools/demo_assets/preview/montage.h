#pragma once

#include <string>
#include <vector>

// Writes several bitmaps into one PNG grid, each shrunk by `shrink`.
int Montage(const std::string& outPath, int columns, int shrink, const std::vector<std::string>& inputs);
