/*
 * Turns a key name into its virtual-key code, or -1 when unknown. A single letter or digit maps to
 * its upper-case character code, so "a" gives 65; other names are looked up case-insensitively in
 * a table that includes aliases such as Esc and Ctrl; finally F1 to F24 map onto consecutive codes
 * from F1.
 */
#include "host/vk_codes.h"

#include <cctype>
#include <string>

namespace host::vk {

namespace {

// Compares byte by byte after lower-casing, so "pageup" equals "PageUp".
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct NamedKey {
    const char* name;
    int code;
};

constexpr NamedKey kNamed[] = {
    {"Left", Left},       {"Right", Right},     {"Up", Up},         {"Down", Down},
    {"Space", Space},     {"Escape", Escape},   {"Esc", Escape},    {"Return", Return},
    {"Enter", Return},    {"Tab", Tab},         {"Backspace", Back}, {"Shift", Shift},
    {"Control", Control}, {"Ctrl", Control},    {"Alt", Menu},      {"Insert", Insert},
    {"Delete", Delete},   {"Home", Home},       {"End", End},       {"PageUp", Prior},
    {"PageDown", Next},   {"Pause", Pause},     {"LShift", LShift}, {"RShift", RShift},
    {"LControl", LControl}, {"RControl", RControl},
};

}  // namespace

int FromName(std::string_view name) {
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') return c;
        if (c >= '0' && c <= '9') return c;
    }
    // The first table entry with matching letters wins.
    for (const NamedKey& k : kNamed)
        if (SameLetters(name, k.name)) return k.code;
    // "f12" gives n = 12 and F1 + 11; "F25" stops once n passes 24; "F0" gets past the loop with n
    // = 0 and ends at -1; a single "F" never gets here, being a letter.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
            n = n * 10 + (name[i] - '0');
            if (n > 24) return -1;
        }
        if (n >= 1) return F1 + n - 1;
    }
    return -1;
}

}  // namespace host::vk
