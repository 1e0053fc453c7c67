// The project's game settings ("data\\System.dat"): title, menus and their
// texts, lives and rankings per play kind, what the menus show, the system
// words and sounds, the transparent colour and the System.ini keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_record.h"

// One item of the stage's top bar (total score, stage score, HP, SP, lives).
class cHudItemData : public cDataRecord {
public:
    int32_t m_bShow = 1;
    int32_t m_bIcon = 1;        // a 16 x 16 icon instead of the label
    int32_t m_nDigits = 6;      // cells reserved for the value
    int32_t m_bShowNumber = 1;  // HP and SP: the number under the gauge
    std::string m_strLabel;
    void RegisterFields(uint32_t version) override;
    void AfterLoad(const cLoadContext& context) override;
};

// Per play kind: rankings on, and which of the five genres are shown.
class cPlayModeData : public cDataRecord {
public:
    cPlayModeData();
    int32_t m_bRanking = 1;
    std::vector<uint8_t> m_Genres;
    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
};

// One entry of a menu (title, world-map menu, options).
class cMenuItemData : public cDataRecord {
public:
    int32_t m_bEnable = 1;
    std::string m_strText;
    void RegisterFields(uint32_t version) override;
};

// One System.ini key with its default.
class cIniKeyData : public cDataRecord {
public:
    int32_t m_nKind = 0;  // 0: integer value, 1: text value
    int32_t m_nDefault = 0;
    std::string m_strKey;
    std::string m_strDefault;
    void RegisterFields(uint32_t version) override;
};

enum ePlayKind { PLAY_STORY = 0, PLAY_CHALLENGE = 1, PLAY_FREE = 2, PLAY_TEST = 3 };

class cSystemData : public cDataRecord {
public:
    // Counts of the tail lists the game indexes.
    static constexpr int kCarryKinds = 25;
    static constexpr int kHudItems = 5;
    static constexpr int kPlayKinds = 4;
    static constexpr int kRankingGenres = 5;
    static constexpr int kWords = 28;
    static constexpr int kSounds = 17;
    static constexpr int kSceneMusic = 4;
    static constexpr int kTitleMenu = 7;
    static constexpr int kMapMenu = 4;
    static constexpr int kOptionMenu = 6;
    static constexpr int kIniKeys = 9;

    cSystemData();

    // A number in parentheses is the file version that brought the setting;
    // older files leave it at its default.
    std::string m_strTitle;
    int32_t m_bExtraLife = 0;             // (185)
    int32_t m_nExtraLifeScore = 0;
    int32_t m_bPauseHideStage = 0;
    int32_t m_nFont1 = 0;
    int32_t m_nFontFace = 0;              // (205)
    int32_t m_nFont2 = 0;                 // (170)
    int32_t m_bKeepDisabledFlows = 0;     // (113)
    int32_t m_bReplay = 0;                // (184)
    int32_t m_bTitleMenuPicture = 0;      // (157)
    int32_t m_bStoryCarryLives = 1;
    int32_t m_bStoryContinue = 0;         // (191)
    int32_t m_bMapShowLives = 1;          // (191)
    int32_t m_nChallengeCount = 40;
    static constexpr int32_t kMaxChallengeCount = 999;
    int32_t m_bChallengeAllOpen = 1;
    int32_t m_bMapShowBest = 1;           // (167)
    int32_t m_bMapMenuShowTotal = 1;      // (167)
    int32_t m_bStoryRestoreVars = 0;      // (188)
    int32_t m_bStoryRetry = 0;            // (224)
    int32_t m_bChallengeShowBest = 1;     // (167)
    int32_t m_bChallengeShowTotal = 1;    // (167)
    int32_t m_bChallengeRestoreVars = 0;  // (188)
    int32_t m_bChallengeRetry = 0;        // (224)
    int32_t m_bFreeRestoreVars = 0;       // (188)
    int32_t m_bTestRestoreVars = 0;       // (192)
    int32_t m_bFullColour = 0;            // (187)
    uint8_t m_bTransRed = 0;              // (187) transparent colour
    uint8_t m_bTransGreen = 0;
    uint8_t m_bTransBlue = 0;
    int32_t m_bScrollFlight = 0;          // (214)
    int32_t m_nBehaviourSetting = 0;      // (261) kept and saved, read by nothing
    int32_t m_bKeepDeadUntilAnimEnd = 0;  // (272)
    int32_t m_bInvincibleColour = 0;      // (287)
    int32_t m_nColourCycleSpeed = 0;      // (515)
    int32_t m_bColourCycle = 0;           // (289)
    int32_t m_bUnlimitedFlowFiring = 0;   // (525)
    int32_t m_bThunderNoGap = 0;          // (555)

    std::vector<uint8_t> m_CarryFlags;        // per carried-value kind: carried from stage to stage
    std::vector<uint8_t> m_ForgetFlags;       // (501) per kind: forgotten after a miss
    std::vector<cHudItemData> m_Hud;
    std::vector<int32_t> m_Lives;             // per play kind
    std::vector<int32_t> m_UnlimitedLives;    // (191) per play kind
    std::vector<cPlayModeData> m_PlayModes;   // (186) per play kind
    std::vector<std::string> m_Words;         // the system words
    std::vector<std::string> m_SoundFiles;    // the system sound files
    std::vector<int32_t> m_SceneMusic;        // title, world map, challenge, options
    std::vector<uint8_t> m_SceneMusicLoop;    // (202)
    std::vector<cMenuItemData> m_TitleMenu;
    std::vector<cMenuItemData> m_MapMenu;
    std::vector<cMenuItemData> m_OptionMenu;
    std::vector<cIniKeyData> m_IniKeys;

    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    // Lists shorter than the game indexes are filled up with the defaults of
    // a new project, so no menu or play kind reads past its list.
    void FixUpAfterLoad(const cLoadContext& context) override;

    // Number of ranking genres shown for a play kind when its rankings are
    // on, else 0.
    int RankingGenreCount(int playKind) const;
    // System word i (empty when the list is shorter).
    const std::string& Word(int i) const;
};
