/*
 * Maps the options entries to the cOptionData fields they edit and to the text the list shows, and
 * holds one edit at a time. Begin remembers the value from before the edit, Step cycles the value
 * within 0..maximum, and Keep or Cancel ends the edit, with Cancel writing the remembered value
 * back. The name and back entries have maximum -1, so they cannot begin an edit.
 */
#include "app/scenes/option_edit.h"

#include <algorithm>

#include "data/user/option_data.h"
#include "text/sjis_text.h"

int OptionMaximum(int entry) {
    switch (entry) {
        case OPTION_COLOR_SET: return cOptionData::kMaxColorSet;
        case OPTION_MUSIC: return 1;
        case OPTION_VOLUME: return cOptionData::kMaxSeVolume;
        case OPTION_RANK_MODE: return cOptionData::kMaxRankMode;
        default: return -1;
    }
}

int OptionValue(const cOptionData& o, int entry) {
    switch (entry) {
        case OPTION_COLOR_SET: return o.m_nColorSet;
        case OPTION_MUSIC: return o.m_bMusic;
        case OPTION_VOLUME: return o.m_nSeVolume;
        case OPTION_RANK_MODE: return o.m_nRankMode;
        default: return 0;
    }
}

void SetOptionValue(cOptionData& o, int entry, int value) {
    switch (entry) {
        case OPTION_COLOR_SET: o.m_nColorSet = value; break;
        case OPTION_MUSIC: o.m_bMusic = value; break;
        case OPTION_VOLUME: o.m_nSeVolume = value; break;
        case OPTION_RANK_MODE: o.m_nRankMode = value; break;
        default: break;
    }
}

const std::string& RankModeText(int mode) {
    // Converted once: the options draw the value every frame.
    static const std::string texts[] = {
        Utf8ToSjis("手動登録（登録名入力）"), Utf8ToSjis("手動登録（登録名固定）"),
        Utf8ToSjis("自動登録（登録名入力）"), Utf8ToSjis("自動登録（登録名固定）"), std::string()};
    // Any mode outside 0..3 gets the empty fifth text.
    return texts[mode >= 0 && mode < 4 ? mode : 4];
}

std::string OptionValueText(const cOptionData& o, int entry) {
    switch (entry) {
        case OPTION_COLOR_SET:
        // Colour set and volume are shown as decimal numbers.
        case OPTION_VOLUME: return std::to_string(OptionValue(o, entry));
        case OPTION_MUSIC: return o.m_bMusic ? "ON" : "OFF";
        case OPTION_RANK_MODE: return RankModeText(o.m_nRankMode);
        case OPTION_RANK_NAME: return o.m_strRankName;
        default: return "";
    }
}

bool cOptionEdit::Begin(const cOptionData& options, int entry) {
    if (OptionMaximum(entry) < 0) return false;
    m_bEditing = true;
    m_nEntry = entry;
    m_nOldValue = OptionValue(options, entry);
    return true;
}

bool cOptionEdit::Step(cOptionData& options, bool up, bool down) {
    if (!m_bEditing || (!up && !down)) return false;
    int max = OptionMaximum(m_nEntry);
    int value = OptionValue(options, m_nEntry);
    // A stored value out of range is clamped first: volume 14 with maximum 10 steps up from 10 to
    // 0, or down to 9.
    value = std::clamp(value, 0, max);
    // Up wins when both are pressed. Up at the maximum wraps to 0, and down at 0 wraps to the
    // maximum.
    if (up) value = value >= max ? 0 : value + 1;
    else value = value <= 0 ? max : value - 1;
    SetOptionValue(options, m_nEntry, value);
    return true;
}

bool cOptionEdit::Cancel(cOptionData& options) {
    if (!m_bEditing) return false;
    m_bEditing = false;
    // Compared before the old value is written back, so the caller learns whether the cancel undid
    // anything.
    bool changed = OptionValue(options, m_nEntry) != m_nOldValue;
    SetOptionValue(options, m_nEntry, m_nOldValue);
    return changed;
}
