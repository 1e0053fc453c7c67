/*
 * Converts between CP932 and UTF-8 through two shared iconv converters, built on first use and
 * each guarded by its own mutex. When a sequence cannot be converted, each direction's callback
 * writes its replacement and says how many input bytes to skip, so conversion goes on to the end
 * of the input. The same UTF-8 lead-byte rules drive the well-formedness check and the lenient
 * repair, which keeps valid UTF-8 characters and decodes the remaining runs as Shift-JIS.
 */
#include "text/sjis_text.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace {

// iconv descriptors keep shift state, so each conversion resets and uses its
// own descriptor under a lock; conversions are rare and short.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; on an invalid sequence calls `onBad` with
    // the remaining input and the output so far, which returns bytes skipped.
    template <class OnBad>
    std::string Run(std::string_view in, OnBad onBad) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::string out;
        // When iconv_open failed, the input comes back unchanged instead of converted.
        if (!ok()) return std::string(in);
        // The descriptor is shared across calls, so its shift state is reset before each
        // conversion.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char buf[256];
        while (srcLeft > 0) {
            char* dst = buf;
            size_t dstLeft = sizeof buf;
            size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, dst - buf);
            if (r == static_cast<size_t>(-1)) {
                // E2BIG only means the 256-byte buffer filled; what it held is already appended,
                // so the loop continues with an empty buffer.
                if (errno == E2BIG) continue;
                // Any other error, an invalid sequence or one cut off at the end, goes to onBad;
                // the skip is clamped to the bytes left so the pointers stay inside the input.
                size_t skip = onBad(std::string_view(src, srcLeft), out);
                if (skip > srcLeft) skip = srcLeft;
                src += skip;
                srcLeft -= skip;
                // After a skip, resetting drops any shift state the bad sequence left behind.
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        // A call with no input lets iconv write any closing shift sequence into the buffer.
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf, dst - buf);
        return out;
    }

private:
    iconv_t cd_;
    std::mutex mutex_;
};

Converter& SjisDecoder() {
    static Converter c("UTF-8", "CP932");
    return c;
}

Converter& SjisEncoder() {
    static Converter c("CP932", "UTF-8");
    return c;
}

// Returns 0 for a byte that cannot start a sequence: continuation bytes 0x80 to 0xBF, the overlong
// leads 0xC0 and 0xC1, and 0xF5 up.
size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
    // Each undecodable byte becomes U+FFFD (EF BF BD), and decoding resumes one byte later.
    return SjisDecoder().Run(sjis, [](std::string_view, std::string& out) {
        out += "\xEF\xBF\xBD";
        return size_t{1};
    });
}

std::string Utf8ToSjis(std::string_view utf8) {
    return SjisEncoder().Run(utf8, [](std::string_view rest, std::string& out) {
        out += '?';
        // Skipping the whole sequence lets one '?' stand for the character; a byte that starts no
        // sequence is skipped alone.
        size_t n = rest.empty() ? 1 : Utf8SequenceLength(static_cast<unsigned char>(rest[0]));
        return n == 0 ? size_t{1} : n;
    });
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = Utf8SequenceLength(c);
        if (n == 0 || i + n > text.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        // Rejects overlong three-byte forms (E0 with a second byte below A0), UTF-16 surrogates
        // (ED A0 and up), overlong four-byte forms (F0 below 90) and values past U+10FFFF (F4 90
        // and up).
        if (n == 3) {
            unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
            if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return false;
        } else if (n == 4) {
            unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
            if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return false;
        }
        i += n;
    }
    return true;
}

std::string ToUtf8Lenient(std::string_view text) {
    if (IsValidUtf8(text)) return std::string(text);
    // A line may mix our UTF-8 words with Shift-JIS names from game data:
    // keep every well-formed UTF-8 character, convert the rest run by run.
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t n = Utf8SequenceLength(c);
        if (n > 0 && i + n <= text.size() && IsValidUtf8(text.substr(i, n))) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        size_t start = i;
        // The run ends at an ASCII byte or a well-formed multibyte UTF-8 character; a lead byte
        // takes its next byte too, so for 83 5C the 0x5C stays in the run and is decoded with it.
        while (i < text.size()) {
            unsigned char b = static_cast<unsigned char>(text[i]);
            if (b < 0x80) break;
            size_t m = Utf8SequenceLength(b);
            if (m > 1 && i + m <= text.size() && IsValidUtf8(text.substr(i, m))) break;
            i += (IsSjisLead(b) && i + 1 < text.size()) ? 2 : 1;
        }
        out += SjisToUtf8(text.substr(start, i - start));
    }
    return out;
}
