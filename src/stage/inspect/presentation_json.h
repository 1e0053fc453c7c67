// The presentation's part of the state file: the tint, the messages and
// signs, the pictures, the running effects and the screen effect.
#pragma once

#include <string>

class cStageWorld;

// One JSON object (texts as UTF-8).
std::string PresentationJson(const cStageWorld& world);
