// FluidSynth with a General MIDI soundfont, as a synthesiser of the MIDI output.
#pragma once

#include <memory>
#include <string>

#include "audio/midi/midi_synth.h"

// Null with `error` set when FluidSynth cannot start with `soundfontPath`.
std::unique_ptr<cMidiSynth> CreateFluidMidiSynth(const std::string& soundfontPath, int rate, std::string& error);
