// Chooses what plays the music: FluidSynth with the first soundfont that
// loads among the one given on the command line (--soundfont), the one in
// $QUORVEL_SOUNDFONT and Debian's default General MIDI soundfonts; when none
// does, our own synthesiser, so that music is never silent. The report log
// says which one plays and why.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/midi/midi_output.h"
#include "audio/midi/midi_synth.h"

// The soundfonts to try, in order (empty entries left out).
std::vector<std::string> SoundfontCandidates(const std::string& soundfontOption);

// The synthesiser for `rate`; `why` receives the reasons that soundfonts
// were passed over (empty when the first candidate played).
std::unique_ptr<cMidiSynth> CreateMidiSynth(const std::string& soundfontOption, int rate, std::string& why);

// The MIDI output of the process, with its synthesiser, for the mixer's
// `rate`; writes the choice to the report log.
std::shared_ptr<cMidiOutput> CreateMidiOutput(const std::string& soundfontOption, int rate);
