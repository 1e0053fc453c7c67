/*
 * Records one CellNote per Note call, in call order, for All() to return.
 */
#include "catalogue.h"

namespace demo {

void Catalogue::Note(std::string picture, int x, int y, int w, int h, std::string content, std::string reader) {
    notes_.push_back({std::move(picture), x, y, w, h, std::move(content), std::move(reader)});
}

}  // namespace demo
