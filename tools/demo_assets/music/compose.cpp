/*
 * Turns compact text into notes on a Part. Note names become keys, chord symbols become a root
 * plus intervals, and Progression lays chord symbols out as tick spans. Melody and Drums read
 * their own token strings against the song's bar length. Bass, Comp, Arpeggio and Pad walk a span
 * list from Progression and fill each span from a repeating pattern. Every note passes through
 * Add, which drops anything without a positive length. Malformed text throws, mostly as
 * std::runtime_error naming the token or the song file.
 */
#include "music/compose.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace demo::compose {
namespace {

// Splits on runs of whitespace; the views point into text, so the caller's string must outlive the
// result.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Reads a letter and an optional # or b, reports in used how many characters that took, and wraps
// the result into 0..11, so "Cb" gives 11. An empty name throws std::out_of_range from at().
int PitchClass(std::string_view name, size_t& used) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name.at(0))));
    if (letter < 'A' || letter > 'G') throw std::runtime_error("bad note name: " + std::string(name));
    int pc = base[letter - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    return (pc + 12) % 12;
}

// Lengths of zero or less are dropped silently, which covers steps or spans shorter than the fixed
// release gaps the callers subtract.
void Add(Part& part, int tick, int length, int key, int velocity) {
    if (length > 0) part.notes.push_back({tick, length, key, velocity});
}

// Length of one melody or drum step: a quarter of ticksPerQuarter, for example 120 when
// ticksPerQuarter is 480.
int StepTicks(const Song& song) { return song.ticksPerQuarter / 4; }

}  // namespace

// The octave number follows the accidental and is parsed with stoi, so a name without an octave
// throws. Key = (octave + 1) * 12 + pitch: "Bb5" is 6 * 12 + 11 - 1 = 82. The accidental is not
// wrapped, so "Cb4" gives 59.
int NoteKey(std::string_view name) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name.at(0))));
    if (letter < 'A' || letter > 'G') throw std::runtime_error("bad note name: " + std::string(name));
    size_t used = 1;
    int accidental = 0;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        accidental = name[1] == '#' ? 1 : -1;
        used = 2;
    }
    int octave = std::stoi(std::string(name.substr(used)));
    return (octave + 1) * 12 + base[letter - 'A'] + accidental;
}

// Gathers every chord tone from baseKey up to key 127 across all octaves, then sorts and removes
// duplicates (add9's 14 can coincide with a tone from another octave). The index is then clamped
// into that list. For C major at baseKey 52 the list starts 52, 55, 60, so index 0 is the E and
// index 2 the C. An empty list returns baseKey.
int Chord::Tone(int index, int baseKey) const {
    std::vector<int> tones;
    for (int octave = -1; octave <= 11; ++octave)
        for (int i : intervals) {
            int key = octave * 12 + root + i;
            if (key >= baseKey && key <= 127) tones.push_back(key);
        }
    std::sort(tones.begin(), tones.end());
    tones.erase(std::unique(tones.begin(), tones.end()), tones.end());
    if (tones.empty()) return baseKey;
    return tones[std::min<size_t>(static_cast<size_t>(std::max(index, 0)), tones.size() - 1)];
}

// The double modulo keeps the offset in 0..11 even when root lies below baseKey's pitch class:
// root 7 at baseKey 40 gives 40 + 3 = 43.
int Chord::RootAt(int baseKey) const { return baseKey + ((root - baseKey) % 12 + 12) % 12; }

// The suffix after the root must match one of the listed qualities exactly; an empty suffix means
// the major triad.
Chord ParseChord(std::string_view symbol) {
    size_t used = 0;
    Chord c;
    c.root = PitchClass(symbol, used);
    std::string_view q = symbol.substr(used);
    if (q.empty()) c.intervals = {0, 4, 7};
    else if (q == "m") c.intervals = {0, 3, 7};
    else if (q == "7") c.intervals = {0, 4, 7, 10};
    else if (q == "maj7") c.intervals = {0, 4, 7, 11};
    else if (q == "m7") c.intervals = {0, 3, 7, 10};
    else if (q == "sus4") c.intervals = {0, 5, 7};
    else if (q == "dim") c.intervals = {0, 3, 6};
    else if (q == "5") c.intervals = {0, 7};
    else if (q == "add9") c.intervals = {0, 4, 7, 14};
    else throw std::runtime_error("unknown chord: " + std::string(symbol));
    return c;
}

// Spans are laid end to end from the start of startBar. A "|" only checks that the running tick
// sits on a bar boundary and adds no time. "G/2" lasts 2 * ticksPerQuarter instead of a whole bar.
std::vector<ChordSpan> Progression(const Song& song, int startBar, std::string_view text) {
    std::vector<ChordSpan> spans;
    int tick = startBar * song.TicksPerBar();
    for (std::string_view tok : Tokens(text)) {
        if (tok == "|") {
            if (tick % song.TicksPerBar() != 0) throw std::runtime_error("chord bar line off the bar in " + song.file);
            continue;
        }
        int length = song.TicksPerBar();
        size_t slash = tok.find('/');
        if (slash != std::string_view::npos) {
            length = std::stoi(std::string(tok.substr(slash + 1))) * song.ticksPerQuarter;
            tok = tok.substr(0, slash);
        }
        spans.push_back({tick, length, ParseChord(tok)});
        tick += length;
    }
    return spans;
}

int Melody(Part& part, const Song& song, int startTick, std::string_view text, int velocity) {
    int tick = startTick;
    for (std::string_view tok : Tokens(text)) {
        if (tok == "|") {
            if (tick % song.TicksPerBar() != 0)
                throw std::runtime_error("melody bar line off the bar in " + song.file + " (" + part.name + ") at tick " + std::to_string(tick));
            continue;
        }
        int v = velocity;
        // The accent marker is stripped before the length is read, so '>' must come first;
        // accented velocity is capped at 127.
        if (tok[0] == '>') {
            v = std::min(127, velocity + 18);
            tok = tok.substr(1);
        }
        size_t slash = tok.find('/');
        if (slash == std::string_view::npos) throw std::runtime_error("melody token without length: " + std::string(tok));
        int length = std::stoi(std::string(tok.substr(slash + 1))) * StepTicks(song);
        std::string_view name = tok.substr(0, slash);
        // With ticksPerQuarter 480, "C5/4" advances 480 ticks and sounds for 480 - 15 = 465. A
        // rest ("r") only advances the tick.
        if (name != "r") Add(part, tick, length - StepTicks(song) / 8, NoteKey(name), v);  // a breath between notes
        tick += length;
    }
    return tick;
}

// Accepts pattern lengths that divide 48 or are multiples of 12 or 16; an empty pattern, or any
// other length, throws.
static void CheckPattern(std::string_view pattern) {
    if (pattern.empty() || (48 % pattern.size() != 0 && pattern.size() % 12 != 0 && pattern.size() % 16 != 0))
        throw std::runtime_error("pattern of " + std::to_string(pattern.size()) + " steps fits no bar: " + std::string(pattern));
}

// Each span restarts the pattern at its first character and walks it in steps of 120 ticks. The
// third falls back to the octave for two-note chords, and the fifth to intervals[1] or 7
// semitones. The seventh falls back to the octave when the chord has none, or when it is add9's
// 14. A note runs until the next step that is not '-', or to the end of the span, minus 10 ticks.
// It gets 8 extra velocity when it starts on a multiple of 480 ticks.
void Bass(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int baseKey, int velocity) {
    CheckPattern(pattern);
    const int step = 120;
    for (const ChordSpan& span : chords) {
        int root = span.chord.RootAt(baseKey);
        int third = span.chord.intervals.size() > 2 ? root + span.chord.intervals[1] : root + 12;
        int fifth = root + (span.chord.intervals.size() > 1 ? span.chord.intervals[span.chord.intervals.size() > 2 ? 2 : 1] : 7);
        int seventh = span.chord.intervals.size() > 3 && span.chord.intervals[3] < 12 ? root + span.chord.intervals[3] : root + 12;
        int current = -1, start = 0;
        auto flush = [&](int endTick) {
            if (current >= 0) Add(part, start, endTick - start - 10, current, velocity + (start % 480 == 0 ? 8 : 0));
            current = -1;
        };
        for (int s = 0; s * step < span.length; ++s) {
            char ch = pattern[s % pattern.size()];
            int tick = span.tick + s * step;
            int key = -1;
            switch (ch) {
                case 'R': key = root; break;
                case 'F': key = fifth; break;
                case 'O': key = root + 12; break;
                case 'T': key = third; break;
                case 'S': key = seventh; break;
                case 'L': key = fifth - 12; break;
                // '-' keeps the current note sounding; any other unlisted character ends it and
                // leaves silence.
                case '-': continue;
                default: flush(tick); continue;
            }
            flush(tick);
            current = key;
            start = tick;
        }
        flush(span.tick + span.length);
    }
}

// Voices take the lowest chord tones above baseKey, each 4 velocity softer than the one below it.
// A held chord ends at any step that is not '-'; only 'X' or 'x' starts a new one, and 'x' is 20
// softer.
void Comp(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int baseKey, int velocity, int voices) {
    CheckPattern(pattern);
    const int step = 120;
    for (const ChordSpan& span : chords) {
        int start = -1, vel = velocity;
        auto flush = [&](int endTick) {
            if (start < 0) return;
            for (int v = 0; v < voices; ++v) Add(part, start, endTick - start - 10, span.chord.Tone(v, baseKey), vel - v * 4);
            start = -1;
        };
        for (int s = 0; s * step < span.length; ++s) {
            char ch = pattern[s % pattern.size()];
            int tick = span.tick + s * step;
            if (ch == '-') continue;
            flush(tick);
            if (ch == 'X' || ch == 'x') {
                start = tick;
                vel = ch == 'X' ? velocity : velocity - 20;
            }
        }
        flush(span.tick + span.length);
    }
}

// Digit n sounds Tone(n, baseKey), clamped to the top chord tone. Notes that do not start on a
// multiple of 480 ticks are 10 softer.
void Arpeggio(Part& part, const std::vector<ChordSpan>& chords, std::string_view pattern, int baseKey, int velocity) {
    CheckPattern(pattern);
    const int step = 120;
    for (const ChordSpan& span : chords) {
        int current = -1, start = 0;
        auto flush = [&](int endTick) {
            if (current >= 0) Add(part, start, endTick - start - 10, current, velocity - (start % 480 ? 10 : 0));
            current = -1;
        };
        for (int s = 0; s * step < span.length; ++s) {
            char ch = pattern[s % pattern.size()];
            int tick = span.tick + s * step;
            if (ch == '-') continue;
            flush(tick);
            if (std::isdigit(static_cast<unsigned char>(ch))) {
                current = span.chord.Tone(ch - '0', baseKey);
                start = tick;
            }
        }
        flush(span.tick + span.length);
    }
}

// One chord per span, cut 20 ticks short so that consecutive chords do not overlap.
void Pad(Part& part, const std::vector<ChordSpan>& chords, int baseKey, int velocity, int voices) {
    for (const ChordSpan& span : chords)
        for (int v = 0; v < voices; ++v) Add(part, span.tick, span.length - 20, span.chord.Tone(v, baseKey), velocity);
}

// The letter on each line selects a fixed drum key, and its steps repeat from the start of
// startBar. A line's length must divide the bar's step count or be a multiple of it. Plain hits
// are 84 and accents 112, and closed-hat hits that do not fall on every fourth step drop by 14.
// Every hit lasts one step.
void Drums(Part& part, const Song& song, int startBar, int bars, const std::vector<std::string_view>& lines) {
    const int step = StepTicks(song);
    for (std::string_view line : lines) {
        // Needs the letter, then a colon, then at least one step.
        if (line.size() < 3 || line[1] != ':') throw std::runtime_error("bad drum line in " + song.file);
        int key;
        switch (line[0]) {
            case 'K': key = 36; break;
            case 'S': key = 38; break;
            case 'H': key = 42; break;
            case 'O': key = 46; break;
            case 'C': key = 49; break;
            case 'R': key = 51; break;
            case 'T': key = 45; break;
            case 'M': key = 48; break;
            case 'P': key = 39; break;
            case 'B': key = 54; break;
            case 'W': key = 76; break;
            case 'G': key = 81; break;
            default: throw std::runtime_error("unknown drum in " + song.file);
        }
        std::string_view steps = line.substr(2);
        const int perBar = song.TicksPerBar() / step;
        if (perBar % static_cast<int>(steps.size()) != 0 && static_cast<int>(steps.size()) % perBar != 0)
            throw std::runtime_error("drum line of " + std::to_string(steps.size()) + " steps does not fit the bar in " + song.file);
        int total = bars * perBar;
        for (int s = 0; s < total; ++s) {
            char ch = steps[s % steps.size()];
            if (ch != 'x' && ch != 'X') continue;
            int v = ch == 'X' ? 112 : 84;
            if (line[0] == 'H') v -= (s % 4 == 0) ? 0 : 14;
            Add(part, startBar * song.TicksPerBar() + s * step, step, key, v);
        }
    }
}

}  // namespace demo::compose
