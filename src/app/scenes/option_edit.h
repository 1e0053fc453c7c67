// Editing the player's options: the six entries of the options scene, the
// range of each value, its text, and one edit at a time that can be kept or
// cancelled back to the value shown before it.
#pragma once

#include <string>

class cOptionData;

enum eOptionEntry {
    OPTION_COLOR_SET = 0,
    OPTION_MUSIC = 1,
    OPTION_VOLUME = 2,
    OPTION_RANK_MODE = 3,
    OPTION_RANK_NAME = 4,
    OPTION_BACK = 5,
};

// The largest value of an editable entry (23, 1, 10, 3), -1 for the others.
int OptionMaximum(int entry);
// The value an entry edits (0 for entries without one).
int OptionValue(const cOptionData& options, int entry);
void SetOptionValue(cOptionData& options, int entry, int value);
// What the list shows as the value of an entry, in Shift-JIS (the fonts'
// text): the number, "ON"/"OFF", the registration mode's text, the name.
std::string OptionValueText(const cOptionData& options, int entry);
// The registration mode's text (Shift-JIS); empty for a mode that is none.
const std::string& RankModeText(int mode);

// One edit of an entry with a value.
class cOptionEdit {
public:
    // Starts editing `entry`; false (nothing starts) for an entry without a value.
    bool Begin(const cOptionData& options, int entry);
    // One step: `up` increases, `down` decreases, wrapping between 0 and the
    // entry's maximum. True when the value changed.
    bool Step(cOptionData& options, bool up, bool down);
    // Keeps the value.
    void Keep() { m_bEditing = false; }
    // Puts the value back as it was when the edit began. True when that
    // changed the value.
    bool Cancel(cOptionData& options);

    bool Editing() const { return m_bEditing; }
    int Entry() const { return m_nEntry; }

private:
    bool m_bEditing = false;
    int m_nEntry = 0;
    int m_nOldValue = 0;
};
