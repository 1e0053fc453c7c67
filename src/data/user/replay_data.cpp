#include "data/user/replay_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/checked_index.h"
#include "core/log.h"
#include "data/record_io.h"
#include "data/user/user_file_io.h"

namespace {

void AppendRun(std::vector<int16_t>& values, std::vector<int32_t>& lengths, uint16_t value) {
    int16_t v = static_cast<int16_t>(value);
    // A run that could grow no longer is followed by another of the same value,
    // which plays back the same.
    if (!values.empty() && values.size() == lengths.size() && values.back() == v &&
        lengths.back() < std::numeric_limits<int32_t>::max()) {
        ++lengths.back();
        return;
    }
    values.push_back(v);
    lengths.push_back(1);
}

int64_t Sum(const std::vector<int32_t>& lengths) {
    int64_t total = 0;
    for (int32_t n : lengths) total += n > 0 ? n : 1;
    return total;
}

}  // namespace

void cReplayData::RegisterFields(uint32_t) { Field("nSeed", m_nSeed); }

void cReplayData::Tail(cRecordIO& io) {
    io.ShortList("dirValues", m_vecDirValues);
    io.ShortList("buttonValues", m_vecButtonValues);
    io.IntList("dirLengths", m_vecDirLengths);
    io.IntList("buttonLengths", m_vecButtonLengths);
    // Playback walks values and lengths with one index: a file in which they
    // disagree would read past one of them.
    if (m_vecDirValues.size() != m_vecDirLengths.size())
        io.Reject(FormatText("the replay has %zu direction runs but %zu run lengths", m_vecDirValues.size(),
                                m_vecDirLengths.size()));
    else if (m_vecButtonValues.size() != m_vecButtonLengths.size())
        io.Reject(FormatText("the replay has %zu button runs but %zu run lengths", m_vecButtonValues.size(),
                                m_vecButtonLengths.size()));
    if (io.LoadingFile()) ResetPlayback();
}

void cReplayData::Reset() {
    m_nSeed = 0;
    m_vecDirValues.clear();
    m_vecButtonValues.clear();
    m_vecDirLengths.clear();
    m_vecButtonLengths.clear();
    ResetPlayback();
}

void cReplayData::ResetPlayback() {
    m_nDirRun = m_nButtonRun = 0;
    m_nDirUsed = m_nButtonUsed = 0;
}

int64_t cReplayData::Frames() const {
    // Playback ends with whichever channel runs out first.
    return std::min(Sum(m_vecDirLengths), Sum(m_vecButtonLengths));
}

void cReplayData::Record(uint16_t directions, uint16_t buttons) {
    AppendRun(m_vecDirValues, m_vecDirLengths, directions);
    AppendRun(m_vecButtonValues, m_vecButtonLengths, buttons);
}

bool cReplayData::PlayBack(uint16_t& directions, uint16_t& buttons) {
    size_t dirRuns = std::min(m_vecDirValues.size(), m_vecDirLengths.size());
    size_t buttonRuns = std::min(m_vecButtonValues.size(), m_vecButtonLengths.size());
    if (m_nDirRun >= dirRuns || m_nButtonRun >= buttonRuns) return true;
    directions = static_cast<uint16_t>(At(m_vecDirValues, static_cast<long long>(m_nDirRun)));
    buttons = static_cast<uint16_t>(At(m_vecButtonValues, static_cast<long long>(m_nButtonRun)));
    // A run of length 0 or less (never recorded) plays one frame rather than
    // holding its value for ever.
    if (++m_nDirUsed >= At(m_vecDirLengths, static_cast<long long>(m_nDirRun))) {
        ++m_nDirRun;
        m_nDirUsed = 0;
    }
    if (++m_nButtonUsed >= At(m_vecButtonLengths, static_cast<long long>(m_nButtonRun))) {
        ++m_nButtonRun;
        m_nButtonUsed = 0;
    }
    return false;
}
