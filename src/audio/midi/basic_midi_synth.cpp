/*
 * Turns MIDI short messages and two reset SysEx forms into state for 16 channels and a fixed pool
 * of voices, and Mix adds every active voice into the output. ShortMessage sends each message, by
 * its status nibble, to the note, controller, program or bend handling. UpdateGains and
 * UpdatePitch keep each channel's cached gains and pitch factor in step with its controllers, so
 * Mix and new notes only read them. Channel 9 plays drum patches chosen by key; the other channels
 * choose a patch by program. The rate given to the latest Mix is the one used for notes started
 * afterwards.
 */
#include "audio/midi/basic_midi_synth.h"

#include <cmath>

namespace {

constexpr int kDrumChannel = 9;
// Level of one full-velocity voice at full volume: a busy arrangement of a
// dozen voices stays clear of clipping.
constexpr float kMasterGain = 0.4f;

}  // namespace

cBasicMidiSynth::cBasicMidiSynth() {
    for (int i = 0; i <= kSineTableSize; ++i)
        sine_[static_cast<size_t>(i)] = static_cast<float>(std::sin(6.283185307179586 * i / kSineTableSize));
    // A default cChannel has zero gains; without this reset every voice would mix at silence.
    ResetAll();
}

std::string cBasicMidiSynth::Describe() const { return "the built-in synthesiser"; }

int cBasicMidiSynth::ActiveVoices() const {
    int n = 0;
    for (const cSynthVoice& v : voices_) n += v.Active() ? 1 : 0;
    return n;
}

void cBasicMidiSynth::ResetControllers(cChannel& c) {
    c.expression = 127;
    // Volume, pan, program and the bend range are kept. The caller runs UpdatePitch so that
    // sounding voices take the reset factor.
    c.bend = 8192;
    c.sustain = false;
    c.rpnMsb = c.rpnLsb = 127;
    c.pitchFactor = 1.0;
    UpdateGains(c);
}

void cBasicMidiSynth::ResetAll() {
    for (cChannel& c : channels_) {
        c = cChannel{};
        UpdateGains(c);
    }
    for (cSynthVoice& v : voices_) v.Kill();
}

void cBasicMidiSynth::UpdateGains(cChannel& c) {
    float volume = static_cast<float>(c.volume) / 127.0f;
    float expression = static_cast<float>(c.expression) / 127.0f;
    // Square law: volume 100 with expression 127 gives (100/127)^2 × 0.4 ≈ 0.248.
    float gain = volume * volume * expression * expression * kMasterGain;
    // Equal-power pan; 64 is the centre.
    double angle = (c.pan <= 0 ? 0.0 : static_cast<double>(c.pan - 1) / 126.0) * 1.5707963267948966;
    c.gainLeft = gain * static_cast<float>(std::cos(angle));
    c.gainRight = gain * static_cast<float>(std::sin(angle));
}

void cBasicMidiSynth::UpdatePitch(int channel) {
    cChannel& c = channels_[static_cast<size_t>(channel)];
    double range = c.bendRangeSemitones + c.bendRangeCents / 100.0;
    // Bend 16383 with range 2 gives about +2 semitones, a factor of about 1.122. Bend 0 gives -2,
    // about 0.891. Drum voices keep their pitch.
    double semitones = (c.bend - 8192) / 8192.0 * range;
    c.pitchFactor = std::pow(2.0, semitones / 12.0);
    for (cSynthVoice& v : voices_)
        if (v.Active() && !v.IsDrum() && v.Channel() == channel) v.SetPitchFactor(c.pitchFactor);
}

cSynthVoice& cBasicMidiSynth::AllocateVoice() {
    cSynthVoice* best = nullptr;
    // A free voice comes first. Failing that, the released voice with the lowest level; failing
    // that, the voice with the smallest Age stamp.
    for (cSynthVoice& v : voices_)
        if (!v.Active()) return v;
    // All busy: the quietest released voice, else the oldest one.
    for (cSynthVoice& v : voices_)
        if (v.Released() && (!best || v.Level() < best->Level())) best = &v;
    if (best) return *best;
    for (cSynthVoice& v : voices_)
        if (!best || v.Age() < best->Age()) best = &v;
    return *best;
}

void cBasicMidiSynth::NoteOn(int channel, int key, int velocity) {
    if (velocity == 0) {
        NoteOff(channel, key);
        return;
    }
    cChannel& c = channels_[static_cast<size_t>(channel)];
    // A key struck again lets go of its sounding note first.
    for (cSynthVoice& v : voices_)
        if (v.Active() && !v.IsDrum() && v.Channel() == channel && v.Key() == key) v.Release();
    cSynthVoice& voice = AllocateVoice();
    ++age_;
    if (channel == kDrumChannel) {
        float toneScale = 1.0f;
        const cDrumPatch& drum = DrumForKey(key, toneScale);
        // The noise seed moves on with every hit and is not reset by ResetAll, so a given message
        // sequence always gives the same drum sound.
        drumSeed_ = drumSeed_ * 1103515245u + 12345u;
        voice.StartDrum(drum, toneScale, channel, key, velocity, rate_, drumSeed_, age_);
        return;
    }
    // Key 69 gives 440 Hz, key 81 gives 880 Hz and key 60 about 261.6 Hz.
    double frequency = 440.0 * std::pow(2.0, (key - 69) / 12.0);
    voice.StartNote(PatchForProgram(c.program), channel, key, velocity, frequency, rate_, age_);
    voice.SetPitchFactor(c.pitchFactor);
}

void cBasicMidiSynth::NoteOff(int channel, int key) {
    cChannel& c = channels_[static_cast<size_t>(channel)];
    for (cSynthVoice& v : voices_) {
        // While sustain is held the note is only marked, and it is released when controller 64
        // drops below 64 or all notes are turned off.
        if (!v.Active() || v.IsDrum() || v.Channel() != channel || v.Key() != key || v.Released()) continue;
        if (c.sustain)
            v.sustained = true;
        else
            v.Release();
    }
}

void cBasicMidiSynth::ControlChange(int channel, int controller, int value) {
    cChannel& c = channels_[static_cast<size_t>(channel)];
    switch (controller) {
    case 6:  // data entry: the pitch-bend range when RPN 0 is selected
        // Only RPN 0 (both bytes 0) is honoured, and the RPN starts out unselected (127/127). So
        // 101=0, 100=0 and then 6=12 set a 12-semitone range.
        if (c.rpnMsb == 0 && c.rpnLsb == 0) {
            c.bendRangeSemitones = value;
            UpdatePitch(channel);
        }
        break;
    case 38:
        if (c.rpnMsb == 0 && c.rpnLsb == 0) {
            c.bendRangeCents = value;
            UpdatePitch(channel);
        }
        break;
    case 7: c.volume = value; UpdateGains(c); break;
    case 10: c.pan = value; UpdateGains(c); break;
    case 11: c.expression = value; UpdateGains(c); break;
    case 64:
        c.sustain = value >= 64;
        if (!c.sustain)
            for (cSynthVoice& v : voices_)
                if (v.Active() && v.Channel() == channel && v.sustained) {
                    v.sustained = false;
                    v.Release();
                }
        break;
    case 100: c.rpnLsb = value; break;
    case 101: c.rpnMsb = value; break;
    case 98: case 99: c.rpnMsb = c.rpnLsb = 127; break;  // an NRPN deselects the RPN
    // Stops the channel's voices at once, drums included, whereas 123 to 127 release only the
    // non-drum voices and let their envelopes finish.
    case 120:  // all sound off
        for (cSynthVoice& v : voices_)
            if (v.Active() && v.Channel() == channel) v.Kill();
        break;
    case 121: ResetControllers(c); UpdatePitch(channel); break;
    case 123: case 124: case 125: case 126: case 127:  // all notes off (and the mode changes that imply it)
        for (cSynthVoice& v : voices_)
            if (v.Active() && v.Channel() == channel && !v.IsDrum()) {
                v.sustained = false;
                v.Release();
            }
        break;
    default: break;
    }
}

void cBasicMidiSynth::ShortMessage(uint8_t status, uint8_t data1, uint8_t data2) {
    int channel = status & 0x0F;
    // Data bytes are cut to 7 bits. Aftertouch and channel pressure fall to the default branch and
    // are ignored.
    int d1 = data1 & 0x7F, d2 = data2 & 0x7F;
    switch (status & 0xF0) {
    case 0x80: NoteOff(channel, d1); break;
    case 0x90: NoteOn(channel, d1, d2); break;
    case 0xB0: ControlChange(channel, d1, d2); break;
    case 0xC0: channels_[static_cast<size_t>(channel)].program = d1; break;
    case 0xE0:
        // 14-bit value with d1 as the low seven bits: d1 0 with d2 64 gives 8192, no bend.
        channels_[static_cast<size_t>(channel)].bend = d1 | (d2 << 7);
        UpdatePitch(channel);
        break;
    default: break;
    }
}

void cBasicMidiSynth::SysEx(const uint8_t* data, int length) {
    // GM system on (7E xx 09 01) and the GS reset (41 xx 42 12 40 00 7F 00 41)
    // put every channel back to its defaults.
    bool gmOn = length >= 4 && data[0] == 0x7E && data[2] == 0x09 && data[3] == 0x01;
    // The data starts after the F0 byte. Byte 1, the device number, is not checked, and neither is
    // the GS checksum byte.
    bool gsReset = length >= 8 && data[0] == 0x41 && data[2] == 0x42 && data[3] == 0x12 && data[4] == 0x40 &&
                   data[5] == 0x00 && data[6] == 0x7F;
    if (gmOn || gsReset) ResetAll();
}

// Unlike controllers 123 to 127, this releases drum voices too and clears sustain on every
// channel.
void cBasicMidiSynth::AllNotesOff() {
    for (cChannel& c : channels_) c.sustain = false;
    for (cSynthVoice& v : voices_) {
        v.sustained = false;
        v.Release();
    }
}

void cBasicMidiSynth::Mix(float* out, int frames, int rate) {
    rate_ = rate;
    for (cSynthVoice& v : voices_) {
        if (!v.Active()) continue;
        const cChannel& c = channels_[static_cast<size_t>(v.Channel())];
        // Gains are read at each call, so volume, pan and expression changes reach notes that are
        // already sounding.
        v.Mix(out, frames, c.gainLeft, c.gainRight, sine_.data());
    }
}
