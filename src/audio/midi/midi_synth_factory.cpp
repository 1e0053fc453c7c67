/*
 * Picks the synthesiser for the output: soundfont candidates are tried in order, each real file
 * once, and the first that FluidSynth loads wins. Otherwise the built-in synthesiser is returned,
 * and the reasons gathered on the way go to the log.
 */
#include "audio/midi/midi_synth_factory.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "audio/midi/basic_midi_synth.h"
#include "audio/midi/fluid_midi_synth.h"
#include "core/log.h"

namespace {

const char* const kDebianSoundfonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

// Joins reasons with "; ", e.g. "no such file: a.sf2; bad font".
void AddReason(std::string& why, const std::string& reason) {
    if (!why.empty()) why += "; ";
    why += reason;
}

}  // namespace

std::vector<std::string> SoundfontCandidates(const std::string& soundfontOption) {
    std::vector<std::string> list;
    if (!soundfontOption.empty()) list.push_back(soundfontOption);
    if (const char* env = std::getenv("QUORVEL_SOUNDFONT"); env && *env) list.emplace_back(env);
    // The fixed defaults always come last, which the index test in CreateMidiSynth relies on.
    for (const char* path : kDebianSoundfonts) list.emplace_back(path);
    return list;
}

std::unique_ptr<cMidiSynth> CreateMidiSynth(const std::string& soundfontOption, int rate, std::string& why) {
    why.clear();
    std::vector<std::string> candidates = SoundfontCandidates(soundfontOption);
    // Debian's default names are often links to one another: each file is tried once.
    std::vector<std::string> tried;
    bool anyFound = false;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const std::string& path = candidates[i];
        // True for the trailing default entries: with an option and the environment set there are
        // 6 candidates, so i=2 gives 2+4>=6 (default) and i=1 gives 5>=6 (not).
        bool debianDefault = i + std::size(kDebianSoundfonts) >= candidates.size();
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            // A missing file that the player named is worth a word; the
            // usual places that are empty are summed up below.
            if (!debianDefault) AddReason(why, "no such file: " + path);
            continue;
        }
        anyFound = true;
        // Resolving links makes two names of one file compare equal; on error the given path is
        // used as is.
        std::string real = std::filesystem::weakly_canonical(path, ec).string();
        if (ec) real = path;
        bool seen = false;
        for (const std::string& t : tried) seen = seen || t == real;
        if (seen) continue;
        tried.push_back(real);
        std::string error;
        if (auto synth = CreateFluidMidiSynth(path, rate, error)) return synth;
        AddReason(why, error);
    }
    // This is added only when no candidate existed; files that exist but failed to load have
    // already left their own reasons.
    if (!anyFound) AddReason(why, "no General MIDI soundfont is installed (package timgm6mb-soundfont or fluid-soundfont-gm)");
    return std::make_unique<cBasicMidiSynth>();
}

std::shared_ptr<cMidiOutput> CreateMidiOutput(const std::string& soundfontOption, int rate) {
    std::string why;
    auto synth = CreateMidiSynth(soundfontOption, rate, why);
    std::string line = "MIDI : " + synth->Describe();
    if (!why.empty()) line += " (" + why + ")";
    ReportLogText(line);
    TraceLog("%s", line.c_str());
    // The synthesiser is never null here, as the built-in one is the fallback.
    return std::make_shared<cMidiOutput>(std::move(synth));
}
