/*
 * Queues game-side commands (voices, sample release, sources, posted calls) with a ticket each and
 * applies them on the audio side at the start of each Render, before voices are mixed and sources
 * rendered in order. Drain publishes applied_ as one past the last applied ticket, and
 * CollectGarbage frees retired objects whose ticket is below it. The game side touches only the
 * queue and the mutex-guarded owned_ and retired_ lists; voices_ and sources_ are changed only by
 * whoever drains: the callback, or the game side while it holds the audio lock during an overflow.
 */
#include "audio/mixer.h"

#include <algorithm>


namespace sound {

Mixer::Mixer(int rate, std::function<void()> lockAudio, std::function<void()> unlockAudio)
    : rate_(rate), lockAudio_(std::move(lockAudio)), unlockAudio_(std::move(unlockAudio)) {}

Mixer::~Mixer() = default;

// Returns the queue's ticket for the command, which ReleaseSample and RemoveSource hand to
// RetireAfter; garbage is collected after every push, so retired objects are freed without a
// separate call.
uint64_t Mixer::Push(const Command& c) {
    uint64_t ticket = 0;
    while (!queue_.TryPush(c, ticket)) {
        // Thousands of commands and no callback took them: the device is
        // stalled or gone. Keep it out for a moment and apply them here, so
        // that nothing is lost and nothing freed is still referenced.
        if (lockAudio_) lockAudio_();
        Drain();
        if (unlockAudio_) unlockAudio_();
    }
    CollectGarbage();
    return ticket;
}

void Mixer::PlayVoice(uint32_t voice, const SampleData* sample, bool loop, float gain) {
    // A null sample is dropped here because MixVoice dereferences the sample of every voice.
    if (!sample) return;
    Command c;
    c.kind = Kind::Play;
    c.voice = voice;
    c.pointer = sample;
    c.loop = loop;
    c.gain = gain;
    Push(c);
}

void Mixer::StopVoice(uint32_t voice) {
    Command c;
    c.kind = Kind::Stop;
    c.voice = voice;
    Push(c);
}

void Mixer::SetVoiceGain(uint32_t voice, float gain) {
    Command c;
    c.kind = Kind::Gain;
    c.voice = voice;
    c.gain = gain;
    Push(c);
}

void Mixer::StopAllVoices() {
    Command c;
    c.kind = Kind::StopAll;
    Push(c);
}

void Mixer::ReleaseSample(std::shared_ptr<const SampleData> sample) {
    if (!sample) return;
    Command c;
    c.kind = Kind::StopSample;
    c.pointer = sample.get();
    // The sample is retired under the ticket of its own StopSample command, so it stays alive
    // until every voice reading it has been removed on the audio side.
    RetireAfter(Push(c), std::move(sample));
}

void Mixer::AddSource(std::shared_ptr<cAudioSource> source) {
    if (!source) return;
    {
        std::lock_guard<std::mutex> lock(gameMutex_);
        // The shared pointer in owned_ keeps the source alive while the audio side holds only the
        // raw pointer in sources_.
        owned_.push_back(source);
    }
    Command c;
    c.kind = Kind::AddSource;
    c.pointer = source.get();
    Push(c);
}

void Mixer::RemoveSource(const std::shared_ptr<cAudioSource>& source) {
    if (!source) return;
    std::shared_ptr<cAudioSource> keep;
    {
        std::lock_guard<std::mutex> lock(gameMutex_);
        auto it = std::find(owned_.begin(), owned_.end(), source);
        // A source never added, or already removed, queues nothing, so removing twice is harmless.
        if (it == owned_.end()) return;
        keep = std::move(*it);
        owned_.erase(it);
    }
    Command c;
    c.kind = Kind::RemoveSource;
    c.pointer = keep.get();
    // Retired under the RemoveSource ticket: freed only after the audio side has dropped it from
    // sources_ and applied every earlier command that points at it.
    RetireAfter(Push(c), std::move(keep));
}

void Mixer::Post(Call call, void* object, long long argument) {
    if (!call) return;
    Command c;
    c.kind = Kind::Call;
    c.call = call;
    c.pointer = object;
    c.argument = argument;
    Push(c);
}

void Mixer::RetireAfter(uint64_t ticket, std::shared_ptr<const void> object) {
    std::lock_guard<std::mutex> lock(gameMutex_);
    retired_.emplace_back(ticket, std::move(object));
}

void Mixer::CollectGarbage() {
    // Every command comes through here: nothing is allocated unless
    // something is freed.
    std::vector<std::shared_ptr<const void>> done;
    {
        std::lock_guard<std::mutex> lock(gameMutex_);
        uint64_t applied = applied_.load(std::memory_order_acquire);
        // Tickets are applied in order, so the deque is sorted and the scan stops at the first
        // pending entry; an entry with ticket 5 is freed once applied_ is 6 or more.
        while (!retired_.empty() && retired_.front().first < applied) {
            done.push_back(std::move(retired_.front().second));
            retired_.pop_front();
        }
    }
    // Freed outside the lock: a source's destructor may talk to the mixer.
}

void Mixer::Drain() {
    Command c;
    uint64_t ticket = 0;
    while (queue_.TryPop(c, ticket)) {
        Apply(c);
        // Storing ticket + 1 after Apply with release order lets a game thread that reads applied_
        // above a ticket see that command's effects complete.
        applied_.store(ticket + 1, std::memory_order_release);
    }
}

void Mixer::StartVoice(const Command& c) {
    auto* sample = static_cast<const SampleData*>(c.pointer);
    int index = -1;
    for (int i = 0; i < voiceCount_; ++i)
        if (voices_[i].id == c.voice) index = i;
    // A new voice number takes the next free slot; with all 256 in use, the voice with the lowest
    // serial, started longest ago, is overwritten.
    if (index < 0 && voiceCount_ < kMaxVoices) index = voiceCount_++;
    if (index < 0) {
        // Every voice sounds: the oldest one gives way.
        index = 0;
        for (int i = 1; i < voiceCount_; ++i)
            if (voices_[i].serial < voices_[index].serial) index = i;
    }
    Voice& v = voices_[index];
    v.id = c.voice;
    v.sample = sample;
    v.pos = 0;
    v.loop = c.loop;
    v.gain = c.gain;
    // serial_ counts every start, so a restarted voice counts as new when choosing which voice
    // gives way.
    v.serial = ++serial_;
}

void Mixer::RemoveVoiceAt(int index) {
    // Swap-remove: the last voice moves into the hole, so slot order is not kept and callers must
    // not skip the moved voice.
    voices_[index] = voices_[voiceCount_ - 1];
    --voiceCount_;
}

void Mixer::Apply(const Command& c) {
    switch (c.kind) {
        case Kind::Nop: break;
        case Kind::Play: StartVoice(c); break;
        case Kind::Stop:
            // Scanning backwards means the voice moved into slot i from the end has already been
            // checked.
            for (int i = voiceCount_ - 1; i >= 0; --i)
                if (voices_[i].id == c.voice) RemoveVoiceAt(i);
            break;
        case Kind::Gain:
            for (int i = 0; i < voiceCount_; ++i)
                if (voices_[i].id == c.voice) voices_[i].gain = c.gain;
            break;
        case Kind::StopSample:
            for (int i = voiceCount_ - 1; i >= 0; --i)
                if (voices_[i].sample == c.pointer) RemoveVoiceAt(i);
            break;
        // Only the count is reset; stale slots are overwritten by later starts.
        case Kind::StopAll: voiceCount_ = 0; break;
        case Kind::AddSource:
            if (sourceCount_ < kMaxSources)
                sources_[sourceCount_++] = static_cast<cAudioSource*>(const_cast<void*>(c.pointer));
            break;
        case Kind::RemoveSource:
            for (int i = 0; i < sourceCount_; ++i) {
                if (sources_[i] != c.pointer) continue;
                // Shifting rather than swapping keeps the remaining sources in the order they were
                // added.
                std::copy(sources_ + i + 1, sources_ + sourceCount_, sources_ + i);
                --sourceCount_;
                break;
            }
            break;
        case Kind::Call: c.call(const_cast<void*>(c.pointer), c.argument); break;
    }
}

bool Mixer::MixVoice(Voice& v, float* out, int frames) {
    const SampleData& s = *v.sample;
    // An empty sample ends the voice at once, which also keeps a looping voice from spinning
    // without progress.
    if (s.frames <= 0) return false;
    const float* data = s.samples.data();
    const float g = v.gain;
    int i = 0;
    while (i < frames) {
        // Mixes in runs up to the sample's end. Example: 512 frames asked, a 300-frame sample at
        // pos 100, looping: runs of 200, 300 and 12, leaving pos at 12; not looping, the voice
        // ends after 200 and the rest of out is untouched.
        int n = static_cast<int>(std::min<long long>(frames - i, s.frames - v.pos));
        float* o = out + 2 * i;
        // Mono is copied to both channels; any other channel count is read as interleaved stereo.
        if (s.channels == 1) {
            const float* d = data + v.pos;
            for (int k = 0; k < n; ++k) {
                float x = d[k] * g;
                o[2 * k] += x;
                o[2 * k + 1] += x;
            }
        } else {
            const float* d = data + 2 * v.pos;
            for (int k = 0; k < 2 * n; ++k) o[k] += d[k] * g;
        }
        i += n;
        v.pos += n;
        if (v.pos >= s.frames) {
            if (!v.loop) return false;
            v.pos = 0;
        }
    }
    return true;
}

void Mixer::Render(float* out, int frames) {
    // Commands are applied first, so every change takes effect at a callback boundary.
    Drain();
    if (frames <= 0) return;
    // i advances only when the voice survives, because RemoveVoiceAt moves an unmixed voice into
    // slot i.
    for (int i = 0; i < voiceCount_;) {
        if (MixVoice(voices_[i], out, frames)) ++i;
        else RemoveVoiceAt(i);
    }
    for (int i = 0; i < sourceCount_; ++i) sources_[i]->Render(out, frames, rate_);
    // Clamping happens once after every voice and source has been summed, so intermediate sums may
    // leave the range.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    activeCount_.store(voiceCount_, std::memory_order_relaxed);
}

}  // namespace sound
