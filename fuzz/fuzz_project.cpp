/*
 * Loads a game folder's database, system data and common palette into the project's shared
 * objects, and fills the load context that player files are later read with. LoadFromCurrentFolder
 * reads from the current directory, so OpenFuzzProject changes into the folder first. A part that
 * fails to load keeps its default-constructed object and makes the result false. Scratch makes a
 * temporary folder on first call; WriteScratch writes into it, and the destructor removes the
 * whole tree.
 */
#include "fuzz_project.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "data/project_loader.h"
#include "data/stage/load_rules.h"

bool cFuzzProject::LoadFromCurrentFolder() {
    bool whole = true;
    if (auto db = LoadProjectDatabase()) database = db;
    else whole = false;
    if (auto sys = LoadProjectSystemData()) system = sys;
    else whole = false;
    // The rules the runtime reads a player's files with (its play load context).
    context.rules.limits = ReferenceLimitsOf(*database);
    // The palette is read with the context, which already carries the database's reference limits.
    if (auto pal = LoadProjectCommonPalette(context)) palette = pal;
    else whole = false;
    context.rules.common = palette->m_palette.Lists();
    context.bKeepDisabledFlows = system->m_bKeepDisabledFlows != 0;
    effects.Prepare(*database);
    return whole;
}

const std::string& cFuzzProject::Scratch() {
    if (m_scratch.empty()) {
        // mkdtemp fills in the XXXXXX in place, hence the writable buffer. On failure m_scratch
        // stays empty and the next call tries again.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvel_fuzz_XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_scratch = pattern;
    }
    return m_scratch;
}

std::string cFuzzProject::WriteScratch(const std::string& name, const uint8_t* bytes, size_t size) {
    if (Scratch().empty()) return {};
    const std::string path = m_scratch + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return {};
    // Zero bytes count as written without calling fwrite. The fclose result is checked too, so a
    // failed flush also yields "".
    const bool written = size == 0 || std::fwrite(bytes, 1, size, f) == size;
    if (std::fclose(f) != 0 || !written) return {};
    return path;
}

cFuzzProject::~cFuzzProject() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    if (!m_scratch.empty()) std::filesystem::remove_all(m_scratch, ec);
}

std::unique_ptr<cFuzzProject> OpenFuzzProject(const char* defaultFolder) {
    auto project = std::make_unique<cFuzzProject>();
    const char* game = std::getenv("QUORVEL_FUZZ_GAME");
    const std::string folder = game ? game : defaultFolder;
    // A failed chdir skips loading altogether, and fuzzing goes on with the default objects.
    if (::chdir(folder.c_str()) != 0 || !project->LoadFromCurrentFolder())
        std::fprintf(stderr, "the game folder %s did not load whole: fuzzing with what did\n", folder.c_str());
    // A folder that cannot be made would make every input fail to load unseen.
    if (project->Scratch().empty()) {
        std::fprintf(stderr, "no scratch folder for the inputs\n");
        std::abort();
    }
    return project;
}
