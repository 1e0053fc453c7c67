/*
 * Passes interleaved stereo floats to oggenc::EncodeOggVorbisBytes as two channels with fixed
 * title and artist tags, and turns an empty result into a std::runtime_error carrying the
 * encoder's message.
 */
#include "music/ogg_encoder.h"

#include <stdexcept>
#include <string>

#include "ogg_encoder/ogg_encoder.h"

namespace demo {

std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& stereo, int rate, float quality) {
    std::string error;
    std::vector<uint8_t> bytes = oggenc::EncodeOggVorbisBytes(
        stereo.data(), static_cast<long>(stereo.size() / 2), 2, rate, quality,
        {{"TITLE", "Emberwood"}, {"ARTIST", "Quorvel demo game"}}, error);
    if (bytes.empty()) throw std::runtime_error("Ogg Vorbis: " + error);
    return bytes;
}

}  // namespace demo
