// Character sheets: each row is one character, each column one frame of the
// layout in character_frames.h, facing left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "image/canvas.h"

namespace demo {

struct CharacterRow {
    std::string name;
    std::function<Canvas(int frame)> draw;  // one 32 x 32 frame
    std::string notes;                      // which frames matter for this character
};

std::vector<CharacterRow> HeroRows();        // the hero and its variants
std::vector<CharacterRow> EnemyRows();       // the enemies of the stages
std::vector<CharacterRow> FriendRows();      // villagers, platforms and props

}  // namespace demo
