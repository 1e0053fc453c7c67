// Stage music: the meadow, the forest, the cave, the ice fields, the volcano
// and the castle. Each loops after its last bar.
#include "music/compose.h"
#include "music/songs.h"

namespace demo {
namespace {

using namespace compose;

// Builds the meadow song; every song function below follows the same steps: make the song, set the
// section markers, lay down the chord progression, then add one part per instrument that reads
// those chords or the song's bars.
Song Meadow() {
    Song s = NewSong("Morning Meadow", "bgm/Meadow.mid", 16, 138);
    // bar is the tick length of one bar, so 8 * bar is the start of the ninth bar, where section
    // "B" begins.
    const int bar = s.TicksPerBar();
    s.markers = {{0, "A"}, {8 * bar, "B"}};
    // Four groups of four bars make sixteen bars; "C/2 D/2" share the seventh bar, which keeps the
    // second group at four bars even though it holds five chords.
    auto chords = Progression(s, 0, "G D Em C | G D C/2 D/2 G | C D Bm Em | C D Am7/2 D/2 G");
    // The number after the channel matches the zero-based General MIDI program for the part's
    // name, here 80 for program 81, the square lead.
    Part& lead = NewPart(s, "square lead", 0, 80, 95, 64, 35);
    // The '/' numbers in each bar group between '|' add up to 16, e.g. 2+2+4+2+2+4 in the first
    // bar and 12+4 where a note is followed by a rest, so the melody stays aligned with the
    // sixteen chord bars.
    Melody(lead, s, 0,
           "B4/2 D5/2 G5/4 F#5/2 G5/2 A5/4 | F#5/4 D5/4 A4/8 | G5/2 F#5/2 E5/4 B4/4 E5/4 | C5/4 E5/4 G5/8 |"
           " B5/2 A5/2 G5/4 D5/4 G5/4 | A5/4 F#5/4 D5/4 F#5/4 | E5/4 G5/4 F#5/4 A5/4 | G5/12 r/4 |"
           " E5/4 G5/4 C6/6 B5/2 | A5/4 F#5/4 D5/8 | D5/4 F#5/4 B5/6 A5/2 | G5/4 E5/4 B4/8 |"
           " C5/2 E5/2 G5/4 C6/4 B5/4 | A5/4 D6/4 F#5/8 | G5/4 E5/4 F#5/4 D5/4 | G5/8 r/8 |",
           100);
    Part& guitar = NewPart(s, "steel guitar", 1, 25, 80, 40, 40);
    // Each step pattern here and in the calls below has 16 characters, the same as the melody's
    // units per bar.
    Comp(guitar, chords, "X.x.X.xxX.x.X.xx", 55, 80);
    Part& bass = NewPart(s, "bass", 2, 33, 100, 64, 15);
    Bass(bass, chords, "R..RF..FO..OF.R.", 36, 92);
    Part& bells = NewPart(s, "xylophone", 3, 13, 70, 88, 50);
    Arpeggio(bells, chords, "2.4.3.2.4.3.2.1.", 72, 60);
    // Channel 9 is the General MIDI percussion channel counted from zero, so the rows given to
    // this part play drum sounds rather than pitched notes.
    Part& drums = NewPart(s, "drums", 9, 0, 95, 64, 25);
    Drums(drums, s, 0, 16, {"K:x.....x.x.......", "S:....x.......x...", "H:x.x.x.x.x.x.x.x.", "B:..x...x...x...x."});
    // The single-hit C row is laid at bar 0 and again at bar 8, the two marker positions, so it
    // opens each section once.
    Drums(drums, s, 0, 1, {"C:x..............."});
    Drums(drums, s, 8, 1, {"C:x..............."});
    return s;
}

Song Forest() {
    Song s = NewSong("Whispering Forest", "bgm/Forest.mid", 16, 104);
    const int bar = s.TicksPerBar();
    // A second tempo entry at the start of section B changes the value from the 104 given to
    // NewSong to 100 for the second half.
    s.tempos.push_back({8 * bar, 100});
    s.markers = {{0, "A"}, {8 * bar, "B"}};
    auto chords = Progression(s, 0, "Em C Am B7 | Em C D B7 | C G Am Em | C G Am B");
    Part& flute = NewPart(s, "flute", 0, 73, 100, 70, 60);
    // Here too each bar group totals 16, e.g. 4+4+6+2 in the first bar.
    Melody(flute, s, 0,
           "B4/4 E5/4 G5/6 F#5/2 | E5/8 G5/4 E5/4 | C5/4 E5/4 A5/6 G5/2 | F#5/8 D#5/8 |"
           " E5/4 G5/4 B5/6 A5/2 | G5/4 E5/4 C5/8 | D5/4 F#5/4 A5/4 F#5/4 | D#5/12 r/4 |"
           " G5/6 E5/2 C5/8 | D5/6 B4/2 G4/8 | A4/4 C5/4 E5/4 A5/4 | G5/12 r/4 |"
           " E5/4 G5/4 C6/6 B5/2 | B5/4 G5/4 D5/8 | C6/4 A5/4 E5/4 C5/4 | D#5/8 F#5/8 |",
           92);
    Part& harp = NewPart(s, "harp", 1, 46, 85, 40, 70);
    Arpeggio(harp, chords, "0.1.2.3.4.3.2.1.", 52, 70);
    Part& pizz = NewPart(s, "pizzicato", 2, 45, 75, 90, 50);
    Comp(pizz, chords, "....x.......x...", 60, 70);
    Part& bass = NewPart(s, "bass", 3, 32, 95, 64, 30);
    Bass(bass, chords, "R.....F.R.......", 28, 88);
    Part& pad = NewPart(s, "pad", 4, 89, 60, 64, 80);
    Pad(pad, chords, 55, 55);
    Part& drums = NewPart(s, "percussion", 9, 0, 75, 64, 50);
    // This single call is the whole percussion part, so unlike Meadow no extra hit marks the
    // section starts.
    Drums(drums, s, 0, 16, {"K:x.........x.....", "W:......x.......x.", "B:..x.......x.....", "G:x..............."});
    return s;
}

Song Cave() {
    Song s = NewSong("Crystal Hollow", "bgm/Cave.mid", 16, 92);
    const int bar = s.TicksPerBar();
    s.markers = {{0, "A"}, {8 * bar, "B"}};
    // Each plain chord fills a whole bar, so Am and F each last two bars in the first group.
    auto chords = Progression(s, 0, "Am Am F F | Dm Dm E E | Am G F E | Am G F E7");
    Part& lead = NewPart(s, "vibraphone", 0, 11, 115, 60, 90);
    // Bars that start with r/8 leave their first 8 of 16 units silent before the vibraphone
    // enters.
    Melody(lead, s, 0,
           "r/8 E5/4 C5/4 | A4/12 r/4 | r/8 F5/4 C5/4 | A4/12 r/4 |"
           " r/8 D5/4 F5/4 | A5/8 G5/4 F5/4 | E5/8 G#5/8 | B5/12 r/4 |"
           " C6/6 B5/2 A5/8 | B5/6 A5/2 G5/8 | A5/4 G5/4 F5/4 C5/4 | E5/12 r/4 |"
           " E5/4 A5/4 C6/8 | D6/4 B5/4 G5/8 | C6/4 A5/4 F5/8 | G#5/8 D5/4 B4/4 |",
           90);
    Part& marimba = NewPart(s, "marimba", 1, 12, 80, 40, 70);
    Arpeggio(marimba, chords, "0.2.1.3.0.2.1.3.", 57, 70);
    Part& pad = NewPart(s, "sweep pad", 2, 95, 65, 88, 90);
    Pad(pad, chords, 52, 55);
    Part& bass = NewPart(s, "fretless", 3, 35, 100, 64, 40);
    Bass(bass, chords, "R-------R---F---", 28, 90);
    Part& drums = NewPart(s, "drums", 9, 0, 80, 64, 70);
    Drums(drums, s, 0, 16, {"K:x.........x.....", "T:......x.......x.", "H:..x...x...x...x."});
    return s;
}

Song Ice() {
    Song s = NewSong("Frostlight Fields", "bgm/Ice.mid", 16, 120);
    const int bar = s.TicksPerBar();
    // The tempo entry sits at 15 * bar, the start of the sixteenth and last bar, so only that bar
    // plays at 112.
    s.tempos.push_back({15 * bar, 112});
    s.markers = {{0, "A"}, {8 * bar, "B"}};
    auto chords = Progression(s, 0, "D A Bm G | D A G/2 A/2 D | Em A F#m Bm | G A Em/2 A/2 D");
    Part& celesta = NewPart(s, "celesta", 0, 8, 124, 64, 80);
    Melody(celesta, s, 0,
           "F#5/4 A5/4 D6/6 C#6/2 | B5/4 A5/4 E5/8 | D6/4 C#6/4 B5/4 F#5/4 | G5/8 B5/8 |"
           " A5/4 F#5/4 D5/4 A5/4 | C#6/6 B5/2 A5/8 | B5/4 G5/4 C#6/4 E6/4 | D6/12 r/4 |"
           " E5/4 G5/4 B5/6 A5/2 | A5/4 E5/4 C#5/8 | C#6/4 A5/4 F#5/4 A5/4 | B5/12 r/4 |"
           " D6/4 B5/4 G5/6 A5/2 | E6/4 C#6/4 A5/8 | G5/4 B5/4 A5/4 C#6/4 | D6/8 r/8 |",
           112);
    Part& glock = NewPart(s, "glockenspiel", 1, 9, 80, 90, 80);
    Arpeggio(glock, chords, "4...3...4...2...", 74, 70);
    Part& strings = NewPart(s, "strings", 2, 49, 90, 40, 80);
    Pad(strings, chords, 57, 75);
    Part& bass = NewPart(s, "bass", 3, 33, 108, 64, 30);
    Bass(bass, chords, "R...R...F...R...", 38, 100);
    Part& drums = NewPart(s, "drums", 9, 0, 90, 64, 50);
    Drums(drums, s, 0, 16, {"K:x.......x.......", "S:....x.......x...", "R:x.x.x.x.x.x.x.x.", "G:........x......."});
    return s;
}

Song Volcano() {
    Song s = NewSong("Cinder Peak", "bgm/Volcano.mid", 16, 152);
    const int bar = s.TicksPerBar();
    s.markers = {{0, "A"}, {8 * bar, "B"}};
    auto chords = Progression(s, 0, "Cm Cm Ab Bb | Cm Cm Ab G | Fm Cm Ab Eb | Fm Cm Db G");
    Part& lead = NewPart(s, "saw lead", 0, 81, 100, 64, 40, 30);
    Melody(lead, s, 0,
           "C5/2 C5/2 Eb5/2 G5/2 C6/4 Bb5/4 | G5/8 Eb5/8 | Ab5/2 Ab5/2 C6/4 Eb6/4 C6/4 | D6/8 Bb5/8 |"
           " C6/2 Bb5/2 G5/4 Eb5/4 G5/4 | C6/12 r/4 | Eb6/4 C6/4 Ab5/8 | B5/8 D6/8 |"
           " F5/4 Ab5/4 C6/6 Bb5/2 | G5/8 Eb5/8 | C6/4 Eb6/4 Ab5/8 | G5/12 r/4 |"
           " Ab5/4 C6/4 F6/8 | Eb6/4 C6/4 G5/8 | F5/4 Ab5/4 Db6/8 | B5/4 D6/4 G5/4 F5/4 |",
           96);
    Part& guitar = NewPart(s, "distortion guitar", 1, 30, 80, 40, 20);
    Comp(guitar, chords, "X.XxX.XxX.XxX.X.", 48, 95, 2);
    Part& brass = NewPart(s, "brass", 2, 61, 75, 88, 40);
    Comp(brass, chords, "X.........X.....", 60, 85);
    Part& bass = NewPart(s, "bass", 3, 38, 100, 64, 10);
    Bass(bass, chords, "RRORRRORRRORRFRO", 36, 95);
    Part& drums = NewPart(s, "drums", 9, 0, 100, 64, 20);
    Drums(drums, s, 0, 16, {"K:x.x...x.x.x.....", "S:....x.......x.xx", "H:x.x.x.x.x.x.x.x."});
    // As in Meadow, a C row at bars 0 and 8 marks both section starts.
    Drums(drums, s, 0, 1, {"C:x..............."});
    Drums(drums, s, 8, 1, {"C:x..............."});
    return s;
}

Song Castle() {
    Song s = NewSong("Halls of the Drake", "bgm/Castle.mid", 16, 112);
    const int bar = s.TicksPerBar();
    s.tempos.push_back({8 * bar, 106});
    s.markers = {{0, "A"}, {8 * bar, "B"}};
    // "Gm/2 A/2" share the seventh bar, keeping the second group at four bars.
    auto chords = Progression(s, 0, "Dm A Dm Gm | C F Gm/2 A/2 Dm | Bb F Gm Dm | Bb C A A7");
    Part& organ = NewPart(s, "organ", 0, 19, 110, 64, 80);
    Melody(organ, s, 0,
           "D5/4 F5/4 A5/6 G5/2 | E5/4 C#5/4 A4/8 | F5/4 A5/4 D6/6 C6/2 | Bb5/8 G5/8 |"
           " C6/4 G5/4 E5/4 G5/4 | A5/6 G5/2 F5/8 | G5/4 Bb5/4 A5/4 C#6/4 | D6/12 r/4 |"
           " D6/4 Bb5/4 F5/4 Bb5/4 | C6/4 A5/4 F5/8 | Bb5/4 G5/4 D5/4 G5/4 | A5/12 r/4 |"
           " F5/4 Bb5/4 D6/6 C6/2 | E5/4 G5/4 C6/8 | C#6/4 A5/4 E5/4 A5/4 | G5/4 E5/4 C#5/4 A4/4 |",
           96);
    Part& harpsichord = NewPart(s, "harpsichord", 1, 6, 80, 40, 50);
    Arpeggio(harpsichord, chords, "0123210101232101", 50, 75);
    Part& choir = NewPart(s, "choir", 2, 52, 65, 88, 90);
    Pad(choir, chords, 55, 60);
    Part& bass = NewPart(s, "contrabass", 3, 43, 95, 64, 50);
    Bass(bass, chords, "R-------L-------", 38, 90);
    // The timpani is built with Bass, not Drums, on channel 4 with program 47, so this song has no
    // channel 9 part at all.
    Part& timpani = NewPart(s, "timpani", 4, 47, 85, 64, 50);
    Bass(timpani, chords, "R...........F.F.", 38, 85);
    return s;
}

}  // namespace

// Each call builds all six songs afresh, always in this order from Meadow to Castle.
std::vector<Song> StageSongs() { return {Meadow(), Forest(), Cave(), Ice(), Volcano(), Castle()}; }

}  // namespace demo
