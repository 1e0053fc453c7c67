/*
 * Renders a Song into interleaved stereo floats exactly one loop long. Each part's notes are
 * synthesised into a mono buffer by RenderNote or RenderDrum at times taken from TickSeconds. That
 * buffer is then panned into the dry left and right mix and into reverb sends scaled by the part's
 * reverb. Reverb adds the echo of the sends, and the final mix is normalised to a 0.89 peak. Note
 * tails and echoes that run past the end wrap around to the start.
 */
#include "music/song_render.h"

#include <algorithm>
#include <cmath>

#include "music/instruments.h"

namespace demo {
namespace {

// Seconds at each tick, following the tempo map.
double TickSeconds(const Song& song, int tick) {
    // Sorted copy, so tempo changes may be listed in any order; the copy is re-sorted on every
    // call. The first entry's bpm also covers the ticks before it. At 480 ticks per quarter and
    // 120 bpm, tick 960 is 1.0 s; with a change to 60 bpm at tick 960, tick 1440 is 2.0 s.
    std::vector<TempoChange> tempos = song.tempos;
    std::sort(tempos.begin(), tempos.end(), [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double seconds = 0.0, bpm = tempos.empty() ? 120.0 : tempos.front().bpm;
    int at = 0;
    for (const TempoChange& t : tempos) {
        if (t.tick >= tick) break;
        seconds += (t.tick - at) * 60.0 / (bpm * song.ticksPerQuarter);
        at = t.tick;
        bpm = t.bpm;
    }
    return seconds + (tick - at) * 60.0 / (bpm * song.ticksPerQuarter);
}

// A small stereo room: four combs per side feeding back, all sums cross-fed.
void Reverb(std::vector<float>& left, std::vector<float>& right, const std::vector<float>& sendL, const std::vector<float>& sendR, int rate) {
    const double delays[4] = {0.0297, 0.0371, 0.0411, 0.0437};
    const size_t n = left.size();
    std::vector<std::vector<double>> combL(4), combR(4);
    for (int k = 0; k < 4; ++k) {
        // Right combs are 7% longer than the left ones, so the two sides echo at different times.
        combL[k].assign(static_cast<size_t>(delays[k] * rate), 0.0);
        combR[k].assign(static_cast<size_t>(delays[k] * rate * 1.07), 0.0);
    }
    std::vector<size_t> posL(4, 0), posR(4, 0);
    // two passes over the loop: the first only fills the combs, so that the
    // echo of the end is already present at the start
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < n; ++i) {
            double outL = 0.0, outR = 0.0;
            for (int k = 0; k < 4; ++k) {
                double& yl = combL[k][posL[k]];
                double& yr = combR[k][posR[k]];
                outL += yl;
                outR += yr;
                // Feedback of 0.72 makes each echo 72% of the one before.
                yl = sendL[i] + yl * 0.72;
                yr = sendR[i] + yr * 0.72;
                posL[k] = (posL[k] + 1) % combL[k].size();
                posR[k] = (posR[k] + 1) % combR[k].size();
            }
            if (pass == 1) {
                left[i] += static_cast<float>(outL * 0.12);
                right[i] += static_cast<float>(outR * 0.12);
            }
        }
}

}  // namespace

std::vector<float> RenderSong(const Song& song, int rate) {
    // The title theme lasts about 39.9 s, so at 44100 Hz it has some 1.76 million frames.
    const size_t frames = static_cast<size_t>(std::lround(TickSeconds(song, song.EndTick()) * rate));
    std::vector<float> left(frames, 0.0f), right(frames, 0.0f), sendL(frames, 0.0f), sendR(frames, 0.0f);
    uint32_t seed = 1;
    for (const Part& part : song.parts) {
        std::vector<float> mono(frames, 0.0f);
        // Squared volume curve: controller value 100 gives about 0.62 and 127 gives 1.
        const double volume = (part.volume / 127.0) * (part.volume / 127.0);
        for (const Note& n : part.notes) {
            double t0 = TickSeconds(song, n.tick), t1 = TickSeconds(song, n.tick + n.length);
            // Start is wrapped into the loop, matching the wrap Put applies inside the
            // instruments.
            size_t start = static_cast<size_t>(std::lround(t0 * rate)) % frames;
            double amp = 0.22 * volume * (n.velocity / 127.0);
            // Each drum hit takes the next seed, so repeated hits of one key vary.
            if (part.channel == 9) RenderDrum(mono, rate, start, n.key, amp * 1.3, seed++);
            else RenderNote(mono, rate, start, t1 - t0, part.program, n.key, amp);
        }
        // Equal-power pan over a quarter turn: 0 is fully left, 127 fully right, and 64 gives
        // gains of about 0.70 and 0.71.
        const double pan = (part.pan / 127.0) * 1.5707963267948966;
        const double gl = std::cos(pan), gr = std::sin(pan), send = part.reverb / 127.0;
        for (size_t i = 0; i < frames; ++i) {
            left[i] += static_cast<float>(mono[i] * gl);
            right[i] += static_cast<float>(mono[i] * gr);
            sendL[i] += static_cast<float>(mono[i] * gl * send);
            sendR[i] += static_cast<float>(mono[i] * gr * send);
        }
    }
    Reverb(left, right, sendL, sendR, rate);
    float peak = 0.0f;
    for (size_t i = 0; i < frames; ++i) peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    // A silent render gets gain 0 instead of dividing by a zero peak.
    const float gain = peak > 0 ? 0.89f / peak : 0.0f;
    std::vector<float> out(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        out[2 * i] = left[i] * gain;
        out[2 * i + 1] = right[i] * gain;
    }
    return out;
}

}  // namespace demo
