/*
 * Fills cDatabase's ten lists from the files under data\\database\\, in the order FileNames gives,
 * and builds from them the effect tables that run backwards. Each file goes through
 * LoadDatabaseFile, which reports a failure both to the log and in an error box, and LoadAll's &&
 * chain stops at the first failure. BuildDerivedTables copies from the loaded lists, so it must
 * run after loading.
 */
#include "data/database.h"

#include "core/error_box.h"
#include "core/log.h"
#include "data/data_file.h"

namespace {

const char* const kFolder = "data\\database\\";

// One database file: open, read the list, remove carriage returns, close.
template <class T>
bool LoadDatabaseFile(const std::string& name, std::vector<T>& list) {
    std::string path = kFolder + name;
    bool ok = LoadRecordListFile(path, list);
    // Carriage returns are removed from whatever records were read, even when the load failed.
    for (T& record : list) record.RemoveCR();
    if (!ok) {
        ReportLog("%s のロードに失敗！", path.c_str());
        ErrorBoxF("%s のロードに失敗！", path.c_str());
    }
    return ok;
}

}  // namespace

const std::vector<std::string>& cDatabase::FileNames() {
    // LoadAll takes these by position, n[0] to n[9], so moving a name changes which list it fills.
    static const std::vector<std::string> names = {"AnimeSet.dat", "Anime.dat",       "Bmp_CharaExc.dat", "SwordType.dat",
                                                   "Effect.dat",   "CharaEffect.dat", "ScrEffect.dat",    "Picture.dat",
                                                   "Sound.dat",    "Bgm.dat"};
    return names;
}

bool cDatabase::LoadAll() {
    const std::vector<std::string>& n = FileNames();
    return LoadDatabaseFile(n[0], m_AnimeSet) && LoadDatabaseFile(n[1], m_Anime) &&
           LoadDatabaseFile(n[2], m_BmpCharaExc) && LoadDatabaseFile(n[3], m_SwordType) &&
           LoadDatabaseFile(n[4], m_Effect) && LoadDatabaseFile(n[5], m_CharaEffect) &&
           LoadDatabaseFile(n[6], m_ScrEffect) && LoadDatabaseFile(n[7], m_Picture) &&
           LoadDatabaseFile(n[8], m_Sound) && LoadDatabaseFile(n[9], m_Bgm);
}

void cDatabase::BuildDerivedTables() {
    m_ScrEffectBack.clear();
    m_ScrEffectBack.reserve(m_ScrEffect.size());
    for (const cScrEffectData& e : m_ScrEffect) m_ScrEffectBack.push_back(ReversedScrEffect(e));
    m_CharaEffectBack.clear();
    m_CharaEffectBack.reserve(m_CharaEffect.size());
    for (const cCharaEffectData& e : m_CharaEffect) m_CharaEffectBack.push_back(ReversedCharaEffect(e));
    // The added builders run after both reversed lists are filled, so they can read them.
    for (const DerivedTableBuilder& build : m_derivedBuilders) build(*this);
}
