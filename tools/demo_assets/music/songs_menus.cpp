// Menu music: the Emberwood theme (title), the road (world map), the trial
// (challenge list) and the music box (options).
#include "music/compose.h"
#include "music/songs.h"

namespace demo {

using namespace compose;

// Every song starts with one tempo at tick 0, which TickSeconds and the conductor track take as
// the opening tempo; ticksPerQuarter stays at 480.
Song NewSong(const char* title, const char* file, int bars, double bpm, int beatsPerBar) {
    Song s;
    s.title = title;
    s.file = file;
    s.bars = bars;
    s.beatsPerBar = beatsPerBar;
    s.tempos.push_back({0, bpm});
    return s;
}

// Appends a part and returns a reference into song.parts. A later NewPart on the same song may
// reallocate the vector and invalidate that reference, so each caller here fills a part before
// adding the next.
Part& NewPart(Song& song, const char* name, int channel, int program, int volume, int pan, int reverb, int chorus) {
    Part p;
    p.name = name;
    p.channel = channel;
    p.program = program;
    p.volume = volume;
    p.pan = pan;
    p.reverb = reverb;
    p.chorus = chorus;
    song.parts.push_back(p);
    return song.parts.back();
}

namespace {

// The only song also rendered to Ogg, so its programs reach the synthesiser: 60 falls in the brass
// family, 48 is a slow-attack ensemble, 46 goes through Pluck and 47 takes the timpani branch.
Song Title() {
    // Two quiet bars at a slower pace, then the theme: a heroic A section and a
    // lyrical B section. The tempo returns to the slow intro at every loop.
    Song s = NewSong("Emberwood", "bgm/Title.mid", 18, 88);
    const int bar = s.TicksPerBar();
    // Length in seconds: 8 beats at 88 bpm (about 5.45 s), 60 beats at 112 (about 32.14 s) and the
    // last bar's 4 beats at 104 (about 2.31 s), about 39.9 s in all.
    s.tempos.push_back({2 * bar, 112});
    s.tempos.push_back({17 * bar, 104});
    s.markers = {{0, "intro"}, {2 * bar, "theme"}, {10 * bar, "bridge"}};
    auto intro = Progression(s, 0, "C F/2 G/2");
    auto theme = Progression(s, 2, "C G Am F | C G F/2 G/2 C | Am F C G | Am F Dm7 G7");
    Part& lead = NewPart(s, "horn", 0, 60, 110, 60, 50);
    Melody(lead, s, 2 * bar,
           "G4/4 C5/4 E5/6 D5/2 | D5/4 B4/4 G4/8 | A4/4 C5/4 E5/4 A5/4 | G5/6 F5/2 E5/4 C5/4 |"
           " E5/4 G5/4 C6/6 B5/2 | A5/4 G5/4 D5/8 | F5/4 A5/4 G5/4 B5/4 | C6/12 r/4 |"
           " E5/6 D5/2 C5/4 B4/4 | A4/6 C5/2 F5/8 | E5/4 D5/4 C5/4 G5/4 | G5/12 r/4 |"
           " A5/6 G5/2 E5/4 C5/4 | F5/6 E5/2 C5/4 A4/4 | D5/4 F5/4 A5/4 C6/4 | B5/6 A5/2 G5/4 F5/4 |",
           100);
    Part& strings = NewPart(s, "strings", 1, 48, 80, 44, 70);
    Pad(strings, intro, 55, 60);
    Pad(strings, theme, 55, 70);
    Part& harp = NewPart(s, "harp", 2, 46, 90, 84, 60);
    Arpeggio(harp, intro, "0123432101234321", 60, 70);
    Arpeggio(harp, theme, "0-12-3-21-23-4-3", 60, 74);
    // Program 32 is in family 4 but is not 38, so it renders as the triangle and square blend
    // under a 900 Hz filter.
    Part& bass = NewPart(s, "bass", 3, 32, 100, 64, 20);
    Bass(bass, theme, "R-------F---O---", 36, 90);
    // Program 47's 0.5 s decay gives each timpani note a 1.5 s tail, which wraps past the loop end
    // when needed.
    Part& timpani = NewPart(s, "timpani", 4, 47, 90, 64, 40);
    Bass(timpani, theme, "R.......F.......", 36, 80);
    // Channel 9 notes go to RenderDrum by key instead of through a program.
    Part& drums = NewPart(s, "drums", 9, 0, 90, 64, 40);
    Drums(drums, s, 1, 1, {"S:........xxxxXXXX"});
    Drums(drums, s, 2, 16, {"K:x.......x.......", "S:....x.......x...", "H:x.x.x.x.x.x.x.x."});
    Drums(drums, s, 2, 1, {"C:x..............."});
    Drums(drums, s, 10, 1, {"C:x..............."});
    return s;
}

Song WorldMap() {
    // 16 bars at 118 bpm; the tempo change below slows only the last bar, to 108.
    Song s = NewSong("The Road Through Emberwood", "bgm/World.mid", 16, 118);
    const int bar = s.TicksPerBar();
    s.tempos.push_back({15 * bar, 108});  // a breath before the road starts again
    s.markers = {{0, "A"}, {8 * bar, "B"}};
    auto chords = Progression(s, 0, "F C Dm Bb | F C Bb/2 C/2 F | Gm C Am Dm | Gm C Bb/2 C/2 F");
    Part& oboe = NewPart(s, "oboe", 0, 68, 105, 70, 45);
    Melody(oboe, s, 0,
           "C5/2 F5/2 A5/4 G5/2 F5/2 E5/4 | G5/4 E5/4 C5/8 | D5/2 F5/2 A5/4 G5/2 F5/2 D5/4 | F5/4 D5/4 Bb4/8 |"
           " A4/2 C5/2 F5/4 A5/4 G5/2 F5/2 | E5/4 G5/4 C6/4 Bb5/4 | A5/4 F5/4 G5/4 E5/4 | F5/12 r/4 |"
           " D5/4 Bb4/4 G4/4 Bb4/4 | C5/4 E5/4 G5/8 | A5/4 G5/4 E5/4 C5/4 | D5/12 r/4 |"
           " Bb5/4 A5/4 G5/4 D5/4 | E5/4 G5/4 C6/8 | D6/4 Bb5/4 C6/4 G5/4 | F5/12 r/4 |",
           96);
    Part& pizz = NewPart(s, "pizzicato", 1, 45, 95, 40, 40);
    Comp(pizz, chords, "X...x...X...x...", 60, 80);
    // Program 9 is in family 1, one of the decaying mallet voices.
    Part& glock = NewPart(s, "glockenspiel", 2, 9, 70, 90, 60);
    Arpeggio(glock, chords, "4.......3...2...", 72, 60);
    Part& bassoon = NewPart(s, "bassoon", 3, 70, 95, 56, 30);
    Bass(bassoon, chords, "R...F...O...F...", 36, 90);
    Part& drums = NewPart(s, "drums", 9, 0, 80, 64, 30);
    Drums(drums, s, 0, 16, {"K:x.......x.......", "B:....x.......x...", "W:..x...x...x..x.."});
    return s;
}

Song Challenge() {
    // The tempo rises from 144 to 150 bpm at the B marker, tick 15360; at the loop the 144 applies
    // again.
    Song s = NewSong("Trial of Blades", "bgm/Challenge.mid", 16, 144);
    const int bar = s.TicksPerBar();
    s.tempos.push_back({8 * bar, 150});
    s.markers = {{0, "A"}, {8 * bar, "B"}};
    auto chords = Progression(s, 0, "Dm Bb C Dm | Dm Bb C A | Gm Dm Bb C | Gm Dm E A7");
    // The only part in these menu songs with chorus, sent as controller 93 at 20.
    Part& lead = NewPart(s, "saw lead", 0, 81, 100, 64, 40, 20);
    Melody(lead, s, 0,
           "D5/2 D5/2 F5/2 A5/2 G5/4 F5/4 | D5/4 F5/4 Bb5/6 A5/2 | G5/4 E5/4 C5/4 E5/4 | D5/12 r/4 |"
           " A5/2 A5/2 G5/2 F5/2 E5/4 F5/4 | D5/4 F5/4 Bb5/8 | C6/4 Bb5/4 G5/4 E5/4 | C#5/8 E5/8 |"
           " G5/6 F5/2 D5/8 | F5/6 E5/2 D5/8 | D5/4 F5/4 Bb5/4 D6/4 | C6/12 r/4 |"
           " Bb5/4 A5/4 G5/4 D5/4 | F5/4 E5/4 D5/4 A4/4 | G#5/8 B5/8 | A5/4 G5/4 E5/4 C#5/4 |",
           96);
    Part& guitar = NewPart(s, "guitar", 1, 29, 85, 40, 30);
    Comp(guitar, chords, "X-.xX-.xX-.xX-x.", 50, 90, 2);
    Part& bass = NewPart(s, "bass", 2, 38, 100, 64, 10);
    Bass(bass, chords, "R.RRO.R.R.RRO.FR", 36, 95);
    Part& pad = NewPart(s, "pad", 3, 89, 60, 88, 70);
    Pad(pad, chords, 62, 60);
    Part& drums = NewPart(s, "drums", 9, 0, 100, 64, 20);
    Drums(drums, s, 0, 8, {"K:x.....x.x.......", "S:....x.......x...", "H:x.x.x.x.x.x.x.x."});
    Drums(drums, s, 8, 8, {"K:x...x.x...x.x...", "S:....x.......x...", "H:xxxxxxxxxxxxxxxx"});
    Drums(drums, s, 8, 1, {"C:x..............."});
    Drums(drums, s, 12, 1, {"C:x..............."});
    return s;
}

Song Options() {
    // A music box waltz in three-four.
    Song s = NewSong("The Music Box", "bgm/Options.mid", 16, 84, 3);
    const int bar = s.TicksPerBar();
    // The last bar, from tick 21600, slows to 72 bpm.
    s.tempos.push_back({15 * bar, 72});
    auto chords = Progression(s, 0, "Eb Bb Cm Ab | Eb Bb Ab/2 Bb/1 Eb | Eb Bb Cm Ab | Eb Bb Ab/2 Bb/1 Eb");
    Part& box = NewPart(s, "music box", 0, 10, 124, 64, 70);
    Melody(box, s, 0,
           "G5/4 Bb5/4 Eb6/4 | D6/8 C6/4 | Eb6/4 C6/4 G5/4 | Ab5/8 C6/4 |"
           " Bb5/4 G5/4 Eb5/4 | F5/6 G5/2 F5/4 | C6/4 Ab5/2 Bb5/2 D6/4 | Eb6/12 |"
           " Bb5/4 Eb6/4 G6/4 | F6/8 D6/4 | G6/4 Eb6/4 C6/4 | C6/8 Ab5/4 |"
           " G5/4 Bb5/4 Eb6/4 | D6/6 C6/2 Bb5/4 | Ab5/4 C6/2 D6/2 F6/4 | Eb6/12 |",
           110);
    // Program 8 is in family 1 but is neither 12 nor 13, so it decays with the 0.7 s time
    // constant.
    Part& celesta = NewPart(s, "celesta", 1, 8, 100, 40, 70);
    Comp(celesta, chords, "....X...X...", 63, 80);
    Part& bass = NewPart(s, "bass", 2, 32, 105, 64, 40);
    Bass(bass, chords, "R-----------", 36, 95);
    Part& pad = NewPart(s, "strings", 3, 49, 75, 90, 80);
    Pad(pad, chords, 55, 70);
    return s;
}

}  // namespace

// This order is the order AddMusic writes the files in, with Title's Ogg written right after its
// MIDI.
std::vector<Song> MenuSongs() { return {Title(), WorldMap(), Challenge(), Options()}; }

}  // namespace demo
