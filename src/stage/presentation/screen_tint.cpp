#include "stage/presentation/screen_tint.h"

#include <algorithm>

#include "stage/math/stage_math.h"

namespace {

// Longer than any stage plays; keeps the frame count of a time in int.
constexpr int32_t kMaxTenths = 1 << 24;

int32_t Byte(int32_t v) { return std::clamp(v, 0, 255); }

}  // namespace

void cScreenTint::Record(const cTintRecord& r, eTintRules rules) {
    const bool noTint = rules == eTintRules::Palette ? !m_bTinted : !m_bActive;
    if (r.nMode != 0 && noTint) return;
    m_nPrevRed = m_nRed;
    m_nPrevGreen = m_nGreen;
    m_nPrevBlue = m_nBlue;
    m_nPrevAmount = m_nAmount;
    m_nPrevLevel = m_nLevel;
    m_nRed = Byte(r.nRed);
    m_nGreen = Byte(r.nGreen);
    m_nBlue = Byte(r.nBlue);
    m_nAmount = std::clamp(r.nAmount, 0, 100);
    m_nMode = r.nMode;
    m_nTime = std::clamp(r.nTime, 0, kMaxTenths) * 6;
    m_nFlash = r.nFlash;
    m_nRepeats = r.nRepeats;
    m_bActive = 1;
    m_nProgress = 0;
    m_nRepeatCount = 0;
    if (m_nMode == 0) {
        m_nLevel = 0;
        m_bTinted = 1;
        return;
    }
    // A fade-out keeps the tint in force and only takes it away over time.
    m_nRed = m_nPrevRed;
    m_nGreen = m_nPrevGreen;
    m_nBlue = m_nPrevBlue;
    m_nAmount = m_nPrevAmount;
    m_nLevel = m_nPrevLevel;
}

void cScreenTint::Show(int32_t look, int32_t level, int32_t red, int32_t green, int32_t blue) {
    m_nLook = look;
    m_nLookLevel = std::clamp(level, 0, 255);
    m_nLookRed = red;
    m_nLookGreen = green;
    m_nLookBlue = blue;
}

void cScreenTint::UpdateLook(eTintRules rules) {
    if (rules == eTintRules::None) {
        Show(TINT_LOOK_NONE, 255, 0, 0, 0);
        return;
    }
    const bool palette = rules == eTintRules::Palette;
    // Without a tint the frame shows nothing, but the display palette keeps
    // what the last tint left in it.
    if (!m_bActive) {
        if (!palette) Show(TINT_LOOK_NONE, 255, 0, 0, 0);
        return;
    }
    const int32_t blend = palette ? TINT_LOOK_PALETTE : TINT_LOOK_BLEND;
    const double t = m_nTime > 0 ? static_cast<double>(m_nProgress) / m_nTime : 1.0;
    const double d = t * m_nAmount * 2.55;
    if (m_nFlash != 0) {
        m_nLevel = stage_math::TruncToInt(255.0 - d);
        if (m_nProgress < m_nTime)
            Show(blend, m_nLevel, m_nRed, m_nGreen, m_nBlue);
        else if (palette)  // the top of a flash shows the untinted frame for one frame
            Show(TINT_LOOK_BASE_PALETTE, 255, 0, 0, 0);
        else
            Show(blend, 255, m_nRed, m_nGreen, m_nBlue);
        return;
    }
    if (m_nMode != 0) {
        m_nLevel = m_nTime > 0 ? stage_math::TruncToInt(m_nPrevLevel + t * (255 - m_nPrevLevel)) : 255;
        Show(blend, m_nLevel, m_nPrevRed, m_nPrevGreen, m_nPrevBlue);
        return;
    }
    m_nLevel = stage_math::TruncToInt(255.0 - d);
    Show(blend, m_nLevel, m_nRed, m_nGreen, m_nBlue);
}

void cScreenTint::Advance(eTintRules rules) {
    if (rules == eTintRules::None) {
        m_bActive = 0;
        return;
    }
    if (!m_bActive) return;
    if (m_nFlash != 0) {
        if (m_nProgress < m_nTime) {
            ++m_nProgress;
            return;
        }
        m_nProgress = 0;
        ++m_nRepeatCount;
        // A flash with no count of repeats flashes until another tint replaces it.
        if (m_nRepeats > 0 && m_nRepeatCount >= m_nRepeats) m_bActive = 0;
        return;
    }
    if (m_nMode != 0) {
        if (m_nProgress >= m_nTime)
            m_bActive = 0;
        else
            ++m_nProgress;
        return;
    }
    if (m_nProgress < m_nTime)
        ++m_nProgress;
    else if (rules == eTintRules::Palette || m_nAmount == 0)
        m_bActive = 0;  // the palette keeps the blend; a frame blend at 0 % has nothing to keep
}
