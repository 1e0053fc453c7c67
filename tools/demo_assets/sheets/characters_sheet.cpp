// Assembles the character sheets from their rows and notes every cell.
#include <stdexcept>
#include <string>

#include "generators.h"
#include "sheets/character_frames.h"
#include "sheets/characters.h"

namespace demo {
namespace {

void AddSheet(AssetSet& out, const std::string& path, const std::vector<CharacterRow>& rows) {
    if (rows.size() > 15) throw std::runtime_error(path + ": more than 15 rows");
    Canvas sheet(20 * 32, 15 * 32, kClear);
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int f = 0; f < kFrameCount; ++f) sheet.Blit(rows[r].draw(f), f * 32, static_cast<int>(r) * 32, false);
        out.Cells().Note(path, 0, static_cast<int>(r) * 32, 640, 32,
                         "row " + std::to_string(r) + ": " + rows[r].name + " (" + rows[r].notes + ")",
                         "character graphic kind 1");
    }
    out.AddPicture(path, sheet);
}

}  // namespace

void AddCharacterSheets(AssetSet& out) {
    std::vector<CharacterRow> first = HeroRows();
    for (auto& row : EnemyRows()) first.push_back(row);
    AddSheet(out, "bmp/Character1.bmp", first);
    // Graphic number 0 (sheet 1, row 0) means "no graphic" in a character
    // record, and the hero start needs a graphic: the hero's plain form is
    // repeated on the free last row of the second sheet (number 29).
    std::vector<CharacterRow> second = FriendRows();
    CharacterRow hero = HeroRows().front();
    hero.notes = "the hero's graphic number 29 (number 0 is no graphic); the same frames as Character1 row 0";
    second.push_back(hero);
    AddSheet(out, "bmp/Character2.bmp", second);
}

}  // namespace demo
