/*
 * Holds the data of the game settings file. Fixed text and System.ini tables build the defaults of
 * a new project in the cSystemData constructor. RegisterFields reads the scalar settings in file
 * order, each gated by the version that brought it, and Tail then reads the lists. FixUpAfterLoad
 * clamps the challenge count and pads short lists with a default record's entries, so later
 * lookups such as RankingGenreCount and Word index lists of full length. A registrar at the end
 * lets the file-kind table open System.dat as this record.
 */
#include "data/system_data.h"

#include <algorithm>

#include "core/checked_index.h"
#include "core/log.h"
#include "data/file_kinds.h"
#include "data/record_io.h"
#include "text/sjis_text.h"

namespace {

// Default menu and word texts, written here in UTF-8 and converted to Shift-JIS when the defaults
// are built.
const char* const kTitleMenuTexts[] = {"はじめから", "つづきから", "チャレンジ", "フリー",
                                       "リプレイ",   "オプション", "しゅうりょう"};
const char* const kMapMenuTexts[] = {"セーブ", "オートセーブ", "もどる", "タイトルへ"};
const char* const kOptionMenuTexts[] = {"カラーセット", "BGM", "効果音の音量", "ランキング登録", "ランキング登録名", "もどる"};
const char* const kWordTexts[] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間", "クリア時間", "残りHP",
    "残りSP", "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる", "オートセーブＯＮ",
    "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！", "タイトルへ戻る", "やっぱりやめる",
    "しゅうりょう", "つづける", "リトライ", "リトライ", "マップへ戻る", "Vキーでジャンルの切り替え",
    "スペースキーでタイトルへ戻る", "スペースキーで終了", "F3キーでランキングへ登録"};

struct cIniDefault {
    const char* key;
    int kind;
    int value;
};
// Each row gives a key, its kind and its integer default; the text default of each key stays
// empty.
const cIniDefault kIniDefaults[] = {
    {"Direct3D", 0, 2},        {"WindowMode", 0, 0}, {"Bpp", 0, 0},     {"VSync", 0, 2},     {"D3D_FontCache", 0, 0},
    {"DD_FontCache", 0, 1},    {"DD_VideoStretch", 0, 0}, {"ShowFps", 0, 1}, {"FreeStage", 1, 0},
};

// These tie the tables to the counts the game indexes, so adding or removing a text without
// changing the count fails to compile.
static_assert(std::size(kWordTexts) == cSystemData::kWords);
static_assert(std::size(kIniDefaults) == cSystemData::kIniKeys);

std::vector<cMenuItemData> Menu(const char* const* texts, size_t n) {
    std::vector<cMenuItemData> menu(n);
    // Each entry keeps the cMenuItemData defaults, including being enabled, with only its text
    // set.
    for (size_t i = 0; i < n; ++i) menu[i].m_strText = Utf8ToSjis(texts[i]);
    return menu;
}

// Fills a list up to `n` with the matching entries of `defaults`.
template <class T>
void FillUp(std::vector<T>& list, const std::vector<T>& defaults) {
    while (list.size() < defaults.size()) list.push_back(defaults[list.size()]);
}

}  // namespace

// ---- children ----

void cHudItemData::RegisterFields(uint32_t version) {
    Field("bShow", m_bShow);
    Field("bIcon", m_bIcon);
    Field("nDigits", m_nDigits);
    // bShowNumber sits between the digits and the label only in files of version 204 or later.
    if (version >= 204) Field("bShowNumber", m_bShowNumber);
    Text("strLabel", m_strLabel);
}

void cHudItemData::AfterLoad(const cLoadContext& context) {
    // Older files lack the switch, so the number under the gauge is shown.
    if (context.nVersion < 204) m_bShowNumber = 1;
}

// Only the first of the five genres is on by default.
cPlayModeData::cPlayModeData() : m_Genres{1, 0, 0, 0, 0} {}

void cPlayModeData::RegisterFields(uint32_t version) { Field("bRanking", m_bRanking); }

// The genre list follows the record's fields in the file, as a byte list with its own length.
void cPlayModeData::Tail(cRecordIO& io) { io.ByteList("genres", m_Genres); }

void cMenuItemData::RegisterFields(uint32_t version) {
    Field("bEnable", m_bEnable);
    Text("strText", m_strText);
}

void cIniKeyData::RegisterFields(uint32_t version) {
    Field("nKind", m_nKind);
    Field("nDefault", m_nDefault);
    Text("strKey", m_strKey);
    Text("strDefault", m_strDefault);
}

// ---- the settings ----

cSystemData::cSystemData()
    : m_CarryFlags(kCarryKinds, 0),
      m_ForgetFlags(kCarryKinds, 0),
      m_Hud(kHudItems),
      m_Lives(kPlayKinds, 3),
      m_UnlimitedLives(kPlayKinds, 0),
      m_PlayModes(kPlayKinds),
      m_SoundFiles(kSounds),
      m_SceneMusic(kSceneMusic, 0),
      m_SceneMusicLoop(kSceneMusic, 1),
      m_TitleMenu(Menu(kTitleMenuTexts, kTitleMenu)),
      m_MapMenu(Menu(kMapMenuTexts, kMapMenu)),
      m_OptionMenu(Menu(kOptionMenuTexts, kOptionMenu)),
      m_IniKeys(kIniKeys) {
    // The lives item reserves two cells; the scores six.
    m_Hud[4].m_nDigits = 2;
    // The words are appended in table order, so word i is kWordTexts[i] until a file replaces the
    // list.
    for (const char* w : kWordTexts) m_Words.push_back(Utf8ToSjis(w));
    // i runs over all nine keys; the static_assert keeps the table exactly that long.
    for (int i = 0; i < kIniKeys; ++i) {
        m_IniKeys[static_cast<size_t>(i)].m_strKey = kIniDefaults[i].key;
        m_IniKeys[static_cast<size_t>(i)].m_nKind = kIniDefaults[i].kind;
        m_IniKeys[static_cast<size_t>(i)].m_nDefault = kIniDefaults[i].value;
    }
}

// The order of these calls is the file's layout, not the order of the versions. nFontFace (205)
// comes before nFont2 (170), and nColourCycleSpeed (515) comes before bColourCycle (289), so a new
// field goes where the file puts it, with its own version test.
void cSystemData::RegisterFields(uint32_t version) {
    if (version >= 185) Field("bExtraLife", m_bExtraLife);
    Field("nExtraLifeScore", m_nExtraLifeScore);
    Field("bPauseHideStage", m_bPauseHideStage);
    Field("nFont1", m_nFont1);
    if (version >= 205) Field("nFontFace", m_nFontFace);
    if (version >= 170) Field("nFont2", m_nFont2);
    if (version >= 113) Field("bKeepDisabledFlows", m_bKeepDisabledFlows);
    if (version >= 184) Field("bReplay", m_bReplay);
    if (version >= 157) Field("bTitleMenuPicture", m_bTitleMenuPicture);
    Field("bStoryCarryLives", m_bStoryCarryLives);
    if (version >= 191) {
        Field("bStoryContinue", m_bStoryContinue);
        Field("bMapShowLives", m_bMapShowLives);
    }
    Field("nChallengeCount", m_nChallengeCount);
    Field("bChallengeAllOpen", m_bChallengeAllOpen);
    if (version >= 167) {
        Field("bMapShowBest", m_bMapShowBest);
        Field("bMapMenuShowTotal", m_bMapMenuShowTotal);
    }
    if (version >= 188) Field("bStoryRestoreVars", m_bStoryRestoreVars);
    if (version >= 224) Field("bStoryRetry", m_bStoryRetry);
    if (version >= 167) {
        Field("bChallengeShowBest", m_bChallengeShowBest);
        Field("bChallengeShowTotal", m_bChallengeShowTotal);
    }
    if (version >= 188) Field("bChallengeRestoreVars", m_bChallengeRestoreVars);
    if (version >= 224) Field("bChallengeRetry", m_bChallengeRetry);
    if (version >= 188) Field("bFreeRestoreVars", m_bFreeRestoreVars);
    if (version >= 192) Field("bTestRestoreVars", m_bTestRestoreVars);
    if (version >= 187) {
        Field("bFullColour", m_bFullColour);
        Field("bTransRed", m_bTransRed);
        Field("bTransGreen", m_bTransGreen);
        Field("bTransBlue", m_bTransBlue);
    }
    if (version >= 214) Field("bScrollFlight", m_bScrollFlight);
    // Versions 221 to 259 wrote one value here that is no longer kept.
    if (version >= 221 && version <= 259) Discard("oldValue", 4);
    if (version >= 261) Field("nBehaviourSetting", m_nBehaviourSetting);
    if (version >= 272) Field("bKeepDeadUntilAnimEnd", m_bKeepDeadUntilAnimEnd);
    if (version >= 287) Field("bInvincibleColour", m_bInvincibleColour);
    if (version >= 515) Field("nColourCycleSpeed", m_nColourCycleSpeed);
    if (version >= 289) Field("bColourCycle", m_bColourCycle);
    if (version >= 525) Field("bUnlimitedFlowFiring", m_bUnlimitedFlowFiring);
    if (version >= 555) Field("bThunderNoGap", m_bThunderNoGap);
    Text("strTitle", m_strTitle);
}

// The lists come after all scalar fields; a list that the file's version lacks keeps the
// constructor's default.
void cSystemData::Tail(cRecordIO& io) {
    io.ByteList("carry", m_CarryFlags);
    if (io.Version() >= 501) io.ByteList("forget", m_ForgetFlags);
    io.ChildList("hud", m_Hud);
    io.IntList("lives", m_Lives);
    if (io.Version() >= 191) io.IntList("unlimitedLives", m_UnlimitedLives);
    if (io.Version() >= 186) io.ChildList("playModes", m_PlayModes);
    io.TextList("words", m_Words);
    io.TextList("soundFiles", m_SoundFiles);
    io.IntList("sceneMusic", m_SceneMusic);
    if (io.Version() >= 202) io.ByteList("sceneMusicLoop", m_SceneMusicLoop);
    io.ChildList("titleMenu", m_TitleMenu);
    io.ChildList("mapMenu", m_MapMenu);
    io.ChildList("optionMenu", m_OptionMenu);
    io.ChildList("iniKeys", m_IniKeys);
}

void cSystemData::FixUpAfterLoad(const cLoadContext& context) {
    // Each challenge stage has a row in every play record and in every
    // progress file: a count no editor writes would size those from damage.
    if (m_nChallengeCount < 0 || m_nChallengeCount > kMaxChallengeCount) {
        // For example, a count of -5 becomes 0 and a count of 1200 becomes 999; the log shows both
        // the old and the new value.
        ReportLog("System.dat : challenge stages %d -> %d", m_nChallengeCount,
                  std::clamp(m_nChallengeCount, 0, kMaxChallengeCount));
        m_nChallengeCount = std::clamp(m_nChallengeCount, 0, kMaxChallengeCount);
    }
    // Lists shorter than this version's come from older files: the rest
    // takes the defaults.
    const cSystemData defaults;
    // For example, a file with 20 carry flags gets 5 more, set to 0, to reach 25. Lists that are
    // already as long or longer are left as they are.
    FillUp(m_CarryFlags, defaults.m_CarryFlags);
    FillUp(m_ForgetFlags, defaults.m_ForgetFlags);
    FillUp(m_Hud, defaults.m_Hud);
    FillUp(m_Lives, defaults.m_Lives);
    FillUp(m_UnlimitedLives, defaults.m_UnlimitedLives);
    FillUp(m_PlayModes, defaults.m_PlayModes);
    // Each play mode's genres are padded separately, from a fresh play mode's list {1, 0, 0, 0,
    // 0}.
    for (cPlayModeData& mode : m_PlayModes) FillUp(mode.m_Genres, cPlayModeData().m_Genres);
    FillUp(m_Words, defaults.m_Words);
    FillUp(m_SoundFiles, defaults.m_SoundFiles);
    FillUp(m_SceneMusic, defaults.m_SceneMusic);
    FillUp(m_SceneMusicLoop, defaults.m_SceneMusicLoop);
    FillUp(m_TitleMenu, defaults.m_TitleMenu);
    FillUp(m_MapMenu, defaults.m_MapMenu);
    FillUp(m_OptionMenu, defaults.m_OptionMenu);
    FillUp(m_IniKeys, defaults.m_IniKeys);
}

int cSystemData::RankingGenreCount(int playKind) const {
    // A play kind outside the list counts no genres rather than reading past the list.
    if (!InRange(m_PlayModes, playKind)) return 0;
    const cPlayModeData& mode = m_PlayModes[static_cast<size_t>(playKind)];
    if (!mode.m_bRanking) return 0;
    int n = 0;
    // Only the first kRankingGenres entries count, even if the file held more. For example,
    // ranking on with genres {1, 0, 1, 0, 0} gives 2, while ranking off gives 0 whatever the
    // genres.
    for (size_t i = 0; i < mode.m_Genres.size() && i < kRankingGenres; ++i)
        if (mode.m_Genres[i]) ++n;
    return n;
}

const std::string& cSystemData::Word(int i) const {
    // A reference to a static empty string stays valid for an out-of-range word, unlike a
    // reference to a temporary.
    static const std::string empty;
    return InRange(m_Words, i) ? m_Words[static_cast<size_t>(i)] : empty;
}

namespace {

// Registers the kind at static initialisation: a file named exactly System.dat is opened as a
// cRecordFile of this record.
const cFileKindRegistrar kSystemKind(cFileKind{
    "system",
    "game settings (data\\System.dat)",
    [](std::string_view f) { return MatchExactName(f, "System.dat"); },
    [] { return std::make_unique<cRecordFile<cSystemData>>(); },
    nullptr,
});

}  // namespace
