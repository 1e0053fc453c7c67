// Battle music: the boss theme of the Cinder Drake, and the victory fanfare.
#include "music/compose.h"
#include "music/songs.h"

namespace demo {
namespace {

using namespace compose;

// Used for the MIDI file only, since AddMusic renders just bgm/Title.mid to Ogg. 18 bars of 1920
// ticks give an end tick of 34560, where every track's end-of-track lands.
Song Boss() {
    // Two bars of riff at a heavy pace, then the fight at full speed.
    Song s = NewSong("Wrath of the Cinder Drake", "bgm/Boss.mid", 18, 150);
    const int bar = s.TicksPerBar();
    // From bar 2 (tick 3840) the tempo rises to 168 and stays there until the loop, where the 150
    // at tick 0 applies again.
    s.tempos.push_back({2 * bar, 168});
    s.markers = {{0, "riff"}, {2 * bar, "A"}, {10 * bar, "B"}};
    auto riff = Progression(s, 0, "Em Em");
    auto chords = Progression(s, 2, "Em Em C D | Em Em C B | Am Em C D | Am B C B7");
    Part& brass = NewPart(s, "brass", 0, 61, 105, 70, 40);
    Melody(brass, s, 2 * bar,
           "E5/4 E5/2 G5/2 B5/4 A5/4 | G5/4 F#5/4 E5/8 | G5/4 G5/2 A5/2 C6/4 B5/4 | A5/4 F#5/4 D5/8 |"
           " B5/4 B5/2 C6/2 D6/4 B5/4 | E6/8 D6/4 B5/4 | C6/4 B5/4 G5/4 E5/4 | D#5/8 F#5/8 |"
           " A5/6 G5/2 E5/8 | G5/6 F#5/2 E5/8 | E5/4 G5/4 C6/8 | D6/8 A5/8 |"
           " C6/4 B5/4 A5/4 E5/4 | D#6/8 B5/8 | E6/4 C6/4 G5/4 E5/4 | F#5/4 A5/4 B5/4 D#6/4 |",
           104);
    // Program 30 falls in family 3, the tanh-distorted saw in RenderNote.
    Part& guitar = NewPart(s, "distortion guitar", 1, 30, 85, 40, 20);
    Comp(guitar, riff, "X.xxX.xxX.xxXxXx", 40, 100, 2);
    Comp(guitar, chords, "X.xxX.xxX.xxX.xx", 40, 95, 2);
    Part& strings = NewPart(s, "strings", 2, 48, 80, 88, 60);
    Arpeggio(strings, chords, "0202130202131313", 64, 80);
    Part& choir = NewPart(s, "choir", 3, 52, 60, 64, 90);
    Pad(choir, chords, 59, 60);
    // Program 38 is the bass whose filter sweeps down after each note starts.
    Part& bass = NewPart(s, "bass", 4, 38, 100, 64, 10);
    Bass(bass, riff, "RRRRRRRRRRRRORRR", 28, 100);
    Bass(bass, chords, "RRORRRORRRORRROR", 28, 98);
    // Drum part on channel 9, so EncodeMidi sends no program change and the 0 goes unused.
    Part& drums = NewPart(s, "drums", 9, 0, 105, 64, 20);
    Drums(drums, s, 0, 2, {"K:xxxxxxxxxxxxxxxx", "C:x.......x......."});
    Drums(drums, s, 2, 16, {"K:x.xxx.xxx.xxx.xx", "S:....x.......x...", "H:x.x.x.x.x.x.x.x."});
    Drums(drums, s, 2, 1, {"C:x..............."});
    Drums(drums, s, 10, 1, {"C:x..............."});
    return s;
}

Song Fanfare() {
    // Four bars: three at 120 bpm, then the last bar at 96.
    Song s = NewSong("Victory", "bgm/Fanfare.mid", 4, 120);
    const int bar = s.TicksPerBar();
    s.tempos.push_back({3 * bar, 96});
    auto chords = Progression(s, 0, "C F/2 G/2 C C");
    Part& trumpet = NewPart(s, "trumpet", 0, 56, 110, 64, 60);
    Melody(trumpet, s, 0, "G4/2 C5/2 E5/2 G5/2 C6/4 G5/4 | A5/4 C6/4 B5/2 C6/2 D6/4 | E6/16 | C6/16 |", 108);
    Part& horns = NewPart(s, "horns", 1, 60, 85, 44, 60);
    Pad(horns, chords, 55, 80);
    Part& bass = NewPart(s, "bass", 2, 32, 95, 64, 30);
    Bass(bass, chords, "R.......F.......", 36, 90);
    Part& drums = NewPart(s, "drums", 9, 0, 95, 64, 40);
    Drums(drums, s, 0, 2, {"K:x.......x.......", "S:..x.x.....x.xxxx"});
    Drums(drums, s, 2, 1, {"C:x...............", "K:x..............."});
    return s;
}

}  // namespace

// Songs are returned in the order AddMusic writes their files.
std::vector<Song> BattleSongs() { return {Boss(), Fanfare()}; }

}  // namespace demo
