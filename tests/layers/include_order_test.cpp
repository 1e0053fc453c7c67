// The layers of src/ and the rule between them: an #include points down the
// order, never up and never sideways between gfx, audio and input:
//   app -> stage -> gfx / audio / input -> data -> core -> host -> text
// The stage model draws, plays and asks the host nothing, so it reaches
// input, data, core and text only. Within app, the shell (entry, start-up)
// is included by no other part of app.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers each layer may include besides itself.
const std::map<std::string, std::set<std::string>>& AllowedIncludes() {
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"text", {}},
        {"host", {"text"}},
        {"core", {"host", "text"}},
        {"data", {"core", "host", "text"}},
        {"gfx", {"data", "core", "host", "text"}},
        {"audio", {"data", "core", "host", "text"}},
        {"input", {"data", "core", "host", "text"}},
        {"stage", {"input", "data", "core", "text"}},
        {"app", {"stage", "gfx", "audio", "input", "data", "core", "host", "text"}},
    };
    return allowed;
}

std::string FirstComponent(const std::string& path) { return path.substr(0, path.find('/')); }

// Every include of a source or header file under `srcRoot` that breaks the
// order, as "src/data/x.cpp:12: includes gfx/dd.h (data may not include gfx)".
std::vector<std::string> IncludeOrderViolations(const fs::path& srcRoot) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const auto& allowed = AllowedIncludes();
    std::vector<std::string> violations;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot))
        if (entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, srcRoot).generic_string();
        const std::string layer = FirstComponent(relative);
        const std::string shown = "src/" + relative;
        auto rules = allowed.find(layer);
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            const std::string targetLayer = FirstComponent(target);
            const std::string where = shown + ":" + std::to_string(number) + ": includes " + target;
            if (rules == allowed.end()) {
                violations.push_back(where + " (" + layer + "/ is no layer)");
            } else if (!allowed.count(targetLayer)) {
                violations.push_back(where + " (not a layer path: headers are named from src/)");
            } else if (targetLayer != layer && !rules->second.count(targetLayer)) {
                violations.push_back(where + " (" + layer + " may not include " + targetLayer + ")");
            } else if (target.rfind("app/shell/", 0) == 0 && relative.rfind("app/shell/", 0) != 0) {
                violations.push_back(where + " (only the shell includes the shell)");
            }
        }
    }
    return violations;
}

TEST(IncludeOrder, EveryIncludeOfTheSourcesPointsDown) {
    const fs::path src = fs::path(QUORVEL_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src)) << src;
    std::vector<std::string> violations = IncludeOrderViolations(src);
    for (const std::string& v : violations) ADD_FAILURE() << v;
    EXPECT_TRUE(violations.empty());
}

// The check itself, on a small tree: a wrong include is named with its file
// and line, a right one passes.
TEST(IncludeOrder, AWrongIncludeIsNamedWithItsFileAndLine) {
    const fs::path root = fs::temp_directory_path() / ("qv_layers_" + std::to_string(::getpid()));
    fs::remove_all(root);
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    };
    write("data/record.cpp", "#include \"data/record.h\"\n#include \"core/log.h\"\n\n#include \"gfx/dd.h\"\n");
    write("stage/world.cpp", "#include \"input/player_input.h\"\n#include \"audio/sound.h\"\n");
    write("gfx/blit.cpp", "#include <vector>\n#include \"input/player_input.h\"\n");
    write("app/scenes/title.cpp", "#include \"app/frame/scene.h\"\n#include \"app/shell/shell.h\"\n");
    write("app/shell/main.cpp", "#include \"app/shell/shell.h\"\n");
    write("core/log.cpp", "#include \"log.h\"\n");
    std::vector<std::string> found = IncludeOrderViolations(root);
    fs::remove_all(root);
    std::vector<std::string> expected = {
        "src/app/scenes/title.cpp:2: includes app/shell/shell.h (only the shell includes the shell)",
        "src/core/log.cpp:1: includes log.h (not a layer path: headers are named from src/)",
        "src/data/record.cpp:4: includes gfx/dd.h (data may not include gfx)",
        "src/gfx/blit.cpp:2: includes input/player_input.h (gfx may not include input)",
        "src/stage/world.cpp:2: includes audio/sound.h (stage may not include audio)",
    };
    EXPECT_EQ(found, expected);
}

}  // namespace
