// Ogg Vorbis encoding (libvorbisenc), for test fixtures and generated assets.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

#include "platform/host/ogg_decoder.h"

namespace host {

namespace {

// Writes the page header and then its body; returns false if either write comes up short.
bool WritePage(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) == static_cast<size_t>(page.body_len);
}

}  // namespace

// Accepts only mono or stereo; `interleaved` must hold frames x channels samples. Write failures
// accumulate in `ok` and are reported once, after all encoder state is cleared.
bool EncodeOggVorbis(const std::string& path, const float* interleaved, long frames, int channels, int rate,
                     float quality, std::string& error) {
    if (channels < 1 || channels > 2 || rate < 1 || frames < 0) {
        error = "unsupported format for Ogg encoding";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path;
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    // On refusal only the info needs clearing, since nothing else has been set up yet.
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        error = "vorbis encoder refused the format";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial number keeps generated files identical from build to build.
    ogg_stream_init(&os, 0x51564C21);

    bool ok = true;
    ogg_packet header, comments, codebooks;
    // The three header packets are flushed onto their own pages before any audio is submitted.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) ok = ok && WritePage(f, page);

    // Samples go in chunks of at most 1024 frames and are deinterleaved into the per-channel
    // buffers libvorbis hands out.
    const long kChunk = 1024;
    long pos = 0;
    bool eos = false;
    while (!eos) {
        // Once every frame is in, n is 0. Writing 0 frames tells the encoder the input is over, so
        // it emits its last blocks and an end-of-stream page.
        long n = std::min(kChunk, frames - pos);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(pos + i) * channels + c];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        // Drains every ready block through analysis and bitrate management, adding each packet to
        // the stream. Pages are written as they fill, and the end-of-stream page ends the outer
        // loop.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    ok = ok && WritePage(f, page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        if (n <= 0 && !eos) {
            // Everything was handed over; flush what the stream still holds.
            while (ogg_stream_flush(&os, &page) != 0) ok = ok && WritePage(f, page);
            eos = true;
        }
    }

    // Cleared in reverse order of setup.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // A failing close also counts, because buffered data may not have reached the file.
    if (std::fclose(f) != 0) ok = false;
    if (!ok) error = "cannot write " + path;
    return ok;
}

}  // namespace host
