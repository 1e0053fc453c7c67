/*
 * Adapts the cOggMusic calls to an OggStream registered with the mixer: Open decodes the file and
 * registers a new stream, transport calls post commands to it, and Release stops it and hands it
 * to the mixer for retirement.
 */
#include "audio/ogg_music.h"

#include <cstdio>

#include "audio/mixer.h"
#include "audio/ogg_stream.h"
#include "core/log.h"
#include "data/data_stream.h"
#include "data/game_path.h"
#include "host/ogg_decoder.h"

namespace sound {

namespace {


}  // namespace

OggPlayer::OggPlayer(Mixer* mixer) : mixer_(mixer) {}

OggPlayer::~OggPlayer() { Release(); }

bool OggPlayer::Open(const std::string& fileName) {
    // Every open first lets go of the previous stream, so at most one is registered.
    Release();
    if (!mixer_) return false;
    std::string path = GamePathOnDisk(fileName);
    std::vector<unsigned char> bytes;
    if (path.empty() || !ReadWholeFile(path, bytes, nullptr, host::kMaxOggFileBytes)) {
        TraceLog("Ogg %s : cannot open the file", fileName.c_str());
        return false;
    }
    std::string error;
    auto decoder = host::OpenOggDecoder(std::move(bytes), error);
    if (!decoder) {
        TraceLog("Ogg %s : %s", fileName.c_str(), error.c_str());
        return false;
    }
    stream_ = std::make_shared<OggStream>(std::move(decoder), mixer_->Rate());
    // The remembered loop count is posted before the stream is added, so it applies from the first
    // Render.
    stream_->SetLoopCount(*mixer_, loop_);
    mixer_->AddSource(stream_);
    return true;
}

void OggPlayer::Play() {
    if (stream_) stream_->Start(*mixer_);
}

void OggPlayer::Stop() {
    if (stream_) stream_->Stop(*mixer_);
}

void OggPlayer::Release() {
    if (!stream_) return;
    stream_->Stop(*mixer_);
    // The Stop just posted is queued ahead of this removal, and the stream is retired under the
    // removal's ticket, so it outlives both.
    mixer_->RemoveSource(stream_);
    stream_.reset();
}

void OggPlayer::SetLoop(int32_t count) {
    loop_ = count;
    if (stream_) stream_->SetLoopCount(*mixer_, count);
}

bool OggPlayer::IsPlaying() const { return stream_ && stream_->IsPlaying(); }

}  // namespace sound
