/*
 * Lists the places where two JSON values differ, as lines labelled with a path. Walk moves through
 * both values together. It goes into objects member by member and into arrays of equal length
 * element by element. It records a line for each removed or added member, for each pair of arrays
 * whose lengths differ, and for any other unequal pair. DiffJson collects every line and then
 * keeps only the first limit of them, plus a line that counts the rest.
 */
#include "json_diff.h"

namespace qvdata {

namespace {

std::string Short(const Json& v) {
    std::string s = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    // 57 characters plus "..." keep each value at no more than 60 characters.
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

void Walk(const Json& a, const Json& b, const std::string& path, std::vector<std::string>& out, size_t& count) {
    // Equal subtrees are skipped whole, so only differing paths are visited.
    if (a == b) return;
    auto add = [&](const std::string& line) {
        ++count;
        out.push_back(line);
    };
    if (a.is_object() && b.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            std::string p = path.empty() ? it.key() : path + "." + it.key();
            if (b.contains(it.key()))
                Walk(*it, b[it.key()], p, out, count);
            else
                add(p + ": removed");
        }
        for (auto it = b.begin(); it != b.end(); ++it)
            if (!a.contains(it.key())) add((path.empty() ? it.key() : path + "." + it.key()) + ": added");
        return;
    }
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (size_t i = 0; i < a.size(); ++i) Walk(a[i], b[i], path + "[" + std::to_string(i) + "]", out, count);
        return;
    }
    // Arrays whose lengths differ are not compared element by element. Only the two sizes are
    // reported.
    if (a.is_array() && b.is_array()) {
        add(path + ": " + std::to_string(a.size()) + " elements -> " + std::to_string(b.size()));
        return;
    }
    add(path + ": " + Short(a) + " -> " + Short(b));
}

}  // namespace

void DiffJson(const Json& before, const Json& after, const std::string& path, std::vector<std::string>& out,
              size_t limit) {
    std::vector<std::string> all;
    size_t count = 0;
    Walk(before, after, path, all, count);
    for (size_t i = 0; i < all.size() && i < limit; ++i) out.push_back(all[i]);
    // For example, 45 changes with a limit of 40 give 40 lines plus "(5 more changes)".
    if (all.size() > limit) out.push_back("(" + std::to_string(all.size() - limit) + " more changes)");
}

}  // namespace qvdata
