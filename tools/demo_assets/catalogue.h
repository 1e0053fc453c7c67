// What each generated picture holds, cell by cell, for the README tables and
// for the data step that references the cells.
#pragma once

#include <string>
#include <vector>

namespace demo {

struct CellNote {
    std::string picture;  // path inside the game folder
    int x = 0, y = 0, w = 0, h = 0;
    std::string content;
    std::string reader;  // who reads the cell (a rule of the runtime, or the data)
};

class Catalogue {
public:
    void Note(std::string picture, int x, int y, int w, int h, std::string content, std::string reader = "data");
    const std::vector<CellNote>& All() const { return notes_; }

private:
    std::vector<CellNote> notes_;
};

}  // namespace demo
