// A small kit for writing the songs: note names, chord symbols, melodies in a
// compact text form, and accompaniment built from a chord progression.
#pragma once

#include <string_view>
#include <vector>

#include "music/song.h"

namespace demo::compose {

// "C4" = 60, "F#3", "Bb5".
int NoteKey(std::string_view name);

struct Chord {
    int root = 0;                 // pitch class
    std::vector<int> intervals;   // semitones above the root, root included (0)
    // The index-th chord tone counting upward from baseKey (so chords keep
    // their register and come out in whatever inversion lies there).
    int Tone(int index, int baseKey) const;
    // The root at or above baseKey.
    int RootAt(int baseKey) const;
};
// "C", "Cm", "C7", "Cmaj7", "Cm7", "Csus4", "Cdim", "C5", "Cadd9"; roots take # or b.
Chord ParseChord(std::string_view symbol);

struct ChordSpan {
    int tick = 0, length = 0;
    Chord chord;
};
// Chords from bar `startBar`: tokens separated by spaces; a token lasts one bar,
// or n beats when written "Sym/n". "|" separators are checked against the bars.
std::vector<ChordSpan> Progression(const Song& song, int startBar, std::string_view text);

// A melody from `startTick`: tokens "C5/4" (a note of four sixteenths), "r/4"
// (a rest), ">C5/4" (accented) and "|" (must fall on a bar line). Returns the
// tick after the last token.
int Melody(Part& part, const Song& song, int startTick, std::string_view text, int velocity = 96);

// Patterns are strings of steps, one character per sixteenth, repeating over
// each chord span:
//  Bass:   'R' root, 'F' fifth, 'O' octave, 'T' third, 'S' seventh (or octave),
//          'L' the fifth below, '-' holds the last note, '.' silence.
void Bass(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int baseKey, int velocity);
//  Chords: 'X' strikes the chord, 'x' strikes it softly, '-' holds, '.' silence.
void Comp(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int baseKey, int velocity, int voices = 3);
//  Arpeggio: digits pick chord tones upward from baseKey (0 = root), '-' holds, '.' silence.
void Arpeggio(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int baseKey, int velocity);
// Long held chords, one per span.
void Pad(Part& part, const std::vector<ChordSpan>& chords, int baseKey, int velocity, int voices = 3);

// Drums on channel 10 over bars [startBar, startBar + bars): each line is
// "K:x...x..." with the instrument letter before the colon: K kick, S snare,
// H closed hat, O open hat, C crash, R ride, T low tom, M high tom, P clap,
// B tambourine, W wood block, G triangle. 'x' hit, 'X' accent, '.' nothing.
void Drums(Part& part, const Song& song, int startBar, int bars, const std::vector<std::string_view>& lines);

}  // namespace demo::compose
