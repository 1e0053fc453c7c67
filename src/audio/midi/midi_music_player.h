// The MIDI player as the music manager drives it: one per play request, each
// a stream player on the one MIDI output of the process. The output (and the
// synthesiser with its soundfont, loaded once) joins the mixer the first time
// a player is made for that mixer and stays there; closing a player releases
// its notes and frees its stream, never the synthesiser.
#pragma once

#include <string>

#include "audio/midi_music.h"

// The factory to hand to the music manager; `soundfont` is --soundfont ("" for none).
// Make one factory per audio output: it remembers the mixer it joined.
MidiMusicFactory MakeMidiMusicFactory(const std::string& soundfont);
