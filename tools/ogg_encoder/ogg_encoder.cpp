/*
 * Encodes interleaved float samples as an Ogg Vorbis stream held in memory, with libvorbisenc in
 * variable-bitrate mode, and can also write that stream to a file. EncodeOggVorbisBytes sets up
 * the Vorbis info, comment, DSP and block states and one Ogg stream, then pushes the three header
 * packets and flushes them into pages. It then feeds the samples in chunks of 1024 frames and
 * drains encoded blocks into pages until the end-of-stream page comes out. Append copies each
 * finished page into the output vector. EncodeOggVorbis calls the byte encoder with no tags and
 * writes the result to disk.
 */
#include "ogg_encoder/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace oggenc {

namespace {

// libogg owns the page's header and body buffers and reuses them on the next pageout or flush, so
// the bytes are copied out at once.
void Append(std::vector<unsigned char>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<unsigned char> EncodeOggVorbisBytes(const float* interleaved, long frames, int channels, int rate,
                                                float quality, const OggTags& tags, std::string& error) {
    std::vector<unsigned char> out;
    // Only mono and stereo are accepted. Zero frames passes this check and gives a stream that
    // holds the headers and no audio.
    if (channels < 1 || channels > 2 || rate < 1 || frames < 0) {
        error = "unsupported format for Ogg encoding";
        return out;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    // The info must be cleared on this early return because vorbis_info_init has already run.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        error = "vorbis encoder refused the format";
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    for (const auto& [key, value] : tags) vorbis_comment_add_tag(&vc, key.c_str(), value.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial number keeps generated files identical from build to build.
    ogg_stream_init(&os, 0x51564C21);

    // libvorbis produces the identification, comment and codebook packets here. The flush loop
    // ends the header pages before any audio packet is queued, so audio starts on a page of its
    // own.
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) Append(out, page);

    const long kChunk = 1024;
    long pos = 0;
    bool eos = false;
    while (!eos) {
        // This is the frame count for this pass. For example, 2500 frames give passes of 1024,
        // 1024 and 452, then a pass with 0 that marks the end of the input.
        long n = std::min(kChunk, frames - pos);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            // De-interleave step: channel c of frame pos+i is at (pos+i)*channels+c. For stereo,
            // frame 3 channel 1 is at index 7.
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(pos + i) * channels + c];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        } else {
            // Writing 0 frames tells the encoder the input has ended, so it emits its last
            // packets, including the one that carries end-of-stream.
            vorbis_analysis_wrote(&vd, 0);
        }
        // Each ready block is analysed and then passed through bitrate management. That stage may
        // hold packets back until flushpacket releases them.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    Append(out, page);
                    // The page with the end-of-stream flag is the last one. The outer loop stops
                    // after this pass.
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        // Runs only in a pass that fed no samples. If pageout has not yet produced the
        // end-of-stream page, a forced flush writes out whatever is still queued.
        if (n <= 0 && !eos) {
            // Everything was handed over; flush what the stream still holds.
            while (ogg_stream_flush(&os, &page) != 0) Append(out, page);
            eos = true;
        }
    }

    // The states are cleared in the reverse order of their initialisation.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

bool EncodeOggVorbis(const std::string& path, const float* interleaved, long frames, int channels, int rate,
                     float quality, std::string& error) {
    // An empty vector means failure, because even a zero-frame stream has header pages.
    std::vector<unsigned char> bytes = EncodeOggVorbisBytes(interleaved, frames, channels, rate, quality, {}, error);
    if (bytes.empty()) return false;
    // trunc replaces any existing file at path.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace oggenc
