/*
 * Splits a fuzz input into the stage bytes and a play script read from its tail, then expands the
 * script's runs into one input per frame. ScriptFrame later cycles through these frames.
 */
#include "stage_play_input.h"

#include "core/checked_index.h"

namespace {

constexpr size_t kLengthBytes = 2;
constexpr size_t kSeedBytes = 4;
constexpr size_t kRunBytes = 3;

}  // namespace

cStagePlayInput SplitStagePlayInput(const uint8_t* data, size_t size, size_t maxFrames) {
    cStagePlayInput in;
    if (size < kLengthBytes) {
        in.stage = data;
        in.stageSize = size;
        return in;
    }
    const size_t body = size - kLengthBytes;
    // The two trailing bytes give the script length, little-endian.
    size_t scriptSize = static_cast<size_t>(data[body]) | static_cast<size_t>(data[body + 1]) << 8;
    // The length is clamped to what is there. With 5 bytes and a length of 0xFFFF, body is 3, so
    // the script is all 3 bytes and the stage is empty.
    if (scriptSize > body) scriptSize = body;
    in.stage = data;
    in.stageSize = body - scriptSize;
    const uint8_t* script = data + in.stageSize;
    size_t at = 0;
    for (size_t i = 0; i < kSeedBytes && at < scriptSize; ++i, ++at)
        in.seed |= static_cast<uint32_t>(script[at]) << (8 * i);
    // maxFrames is checked only before each run, so the last run can overshoot it by up to 15
    // frames. A trailing part shorter than three bytes is ignored.
    for (; at + kRunBytes <= scriptSize && in.frames.size() < maxFrames; at += kRunBytes) {
        cStageInput frame;
        frame.wDir = static_cast<uint16_t>(script[at] & 0x0F);
        frame.wButton = static_cast<uint16_t>(script[at + 1] | script[at + 2] << 8);
        // Byte 0x35, for example, holds directions 5 for a run of 4 frames.
        const int run = (script[at] >> 4) + 1;
        for (int k = 0; k < run; ++k) in.frames.push_back(frame);
    }
    return in;
}

cStageInput ScriptFrame(const cStagePlayInput& input, long frame) {
    if (input.frames.empty() || frame < 0) return {};
    // With 3 frames, frame 7 plays frames[1].
    return At(input.frames, frame % static_cast<long>(input.frames.size()));
}
