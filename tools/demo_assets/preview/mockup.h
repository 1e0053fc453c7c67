#pragma once

#include <string>

// Composes a picture of what a stage or the world map can look like, from the
// generated pictures of a game folder, and writes it as a PNG.
int StageMockup(const std::string& gameDir, const std::string& outPng);
int WorldMapMockup(const std::string& gameDir, const std::string& outPng);
