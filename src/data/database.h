// The ten database lists, read at start-up and addressed by index
// everywhere (a character's animation set, a command's sound, a stage's
// music). Read-only once loaded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/checked_index.h"
#include "data/database_records.h"

class cDatabase {
public:
    std::vector<cAnimeSetData> m_AnimeSet;
    std::vector<cAnimeData> m_Anime;
    std::vector<cBmpCharaExcData> m_BmpCharaExc;
    std::vector<cSwordTypeData> m_SwordType;
    std::vector<cEffectData> m_Effect;
    std::vector<cCharaEffectData> m_CharaEffect;
    std::vector<cScrEffectData> m_ScrEffect;
    std::vector<cPictureData> m_Picture;
    std::vector<cSoundData> m_Sound;
    std::vector<cBgmData> m_Bgm;

    // Derived at start-up: the effect lists with start and end exchanged,
    // from which the backward runs of the effect slots are prepared.
    std::vector<cCharaEffectData> m_CharaEffectBack;
    std::vector<cScrEffectData> m_ScrEffectBack;

    // Reads the ten files in their order (AnimeSet, Anime, Bmp_CharaExc,
    // SwordType, Effect, CharaEffect, ScrEffect, Picture, Sound, Bgm). The
    // first that cannot be read stops it with "%s のロードに失敗！" in an
    // error box; the lists read so far stay filled.
    bool LoadAll();
    // The file names, in load order.
    static const std::vector<std::string>& FileNames();

    // Builds the derived tables: the reversed effect lists here, then every
    // builder added by the layers that keep tables of their own (frame
    // schedules, prepared effect states), in the order they were added.
    void BuildDerivedTables();
    using DerivedTableBuilder = std::function<void(cDatabase&)>;
    void AddDerivedTableBuilder(DerivedTableBuilder builder) { m_derivedBuilders.push_back(std::move(builder)); }

    // Index-checked access (the index-error convention of the shell).
    const cAnimeSetData& AnimeSet(long long i) const { return At(m_AnimeSet, i); }
    const cAnimeData& Anime(long long i) const { return At(m_Anime, i); }
    const cBmpCharaExcData& BmpCharaExc(long long i) const { return At(m_BmpCharaExc, i); }
    const cSwordTypeData& SwordType(long long i) const { return At(m_SwordType, i); }
    const cEffectData& Effect(long long i) const { return At(m_Effect, i); }
    const cCharaEffectData& CharaEffect(long long i) const { return At(m_CharaEffect, i); }
    const cScrEffectData& ScrEffect(long long i) const { return At(m_ScrEffect, i); }
    const cPictureData& Picture(long long i) const { return At(m_Picture, i); }
    const cSoundData& Sound(long long i) const { return At(m_Sound, i); }
    const cBgmData& Bgm(long long i) const { return At(m_Bgm, i); }
    const cCharaEffectData& CharaEffectBack(long long i) const { return At(m_CharaEffectBack, i); }
    const cScrEffectData& ScrEffectBack(long long i) const { return At(m_ScrEffectBack, i); }

    int AnimeSetCount() const { return static_cast<int>(m_AnimeSet.size()); }
    int AnimeCount() const { return static_cast<int>(m_Anime.size()); }
    int BmpCharaExcCount() const { return static_cast<int>(m_BmpCharaExc.size()); }
    int SwordTypeCount() const { return static_cast<int>(m_SwordType.size()); }
    int EffectCount() const { return static_cast<int>(m_Effect.size()); }
    int CharaEffectCount() const { return static_cast<int>(m_CharaEffect.size()); }
    int ScrEffectCount() const { return static_cast<int>(m_ScrEffect.size()); }
    int PictureCount() const { return static_cast<int>(m_Picture.size()); }
    int SoundCount() const { return static_cast<int>(m_Sound.size()); }
    int BgmCount() const { return static_cast<int>(m_Bgm.size()); }

private:
    std::vector<DerivedTableBuilder> m_derivedBuilders;
};
