// The records of the ten database files ("data\\database\\*.dat"). Other
// records refer to their entries by index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_record.h"

// Music ("Bgm.dat") and pictures ("Picture.dat") share one layout; so do
// the sound effects ("Sound.dat").
class cMediaEntryData : public cDataRecord {
public:
    int32_t m_nGroup = 0;
    std::string m_strName;
    std::string m_strFile;
    void RegisterFields(uint32_t version) override;
    void AfterLoad(const cLoadContext& context) override;
};
class cBgmData : public cMediaEntryData {};
class cPictureData : public cMediaEntryData {};
class cSoundData : public cMediaEntryData {};

// Character image exchanges ("Bmp_CharaExc.dat").
class cBmpCharaExcData : public cDataRecord {
public:
    int32_t m_nGroup = 0;
    int32_t m_bCellWidth = 0;  // 0: cells 32 pixels wide; else m_nCellWidth blocks
    int32_t m_nCellWidth = 1;
    std::string m_strName;
    std::string m_strFile;
    void RegisterFields(uint32_t version) override;
    void AfterLoad(const cLoadContext& context) override;
};

// One frame of a sword stroke.
class cSwordFrameData : public cDataRecord {
public:
    int32_t m_nX = 0, m_nY = 0;              // offset (dots)
    int32_t m_nMirrorX = 0, m_nMirrorY = 0;  // offset when mirrored
    int32_t m_nAnchor = 0;                   // 0..3
    int32_t m_nSrcX = 0, m_nSrcY = 0;        // cell in the sword picture (dots)
    int32_t m_nWidth = 0, m_nHeight = 0;
    int32_t m_nTime = 0;                     // tenths of a second
    void RegisterFields(uint32_t version) override;
};

// Sword types ("SwordType.dat").
class cSwordTypeData : public cDataRecord {
public:
    int32_t m_nGroup = 0;
    std::string m_strName;
    std::string m_strFile;
    std::string m_strFile2;
    std::vector<cSwordFrameData> m_Frames;
    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
};

class cEffectFrameData : public cDataRecord {
public:
    int32_t m_nValue = 0;  // cell index
    int32_t m_nTime = 0;   // tenths of a second
    void RegisterFields(uint32_t version) override;
};

// Effects ("Effect.dat").
class cEffectData : public cDataRecord {
public:
    int32_t m_nGroup = 0;
    int32_t m_nWidth = 0;   // cell width (pixels)
    int32_t m_nHeight = 0;  // cell height (pixels)
    int32_t m_bScale = 0;   // drawn with the size of the hit
    std::string m_strName;
    std::string m_strFile;
    std::vector<cEffectFrameData> m_Frames;
    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
};

// Character effects ("CharaEffect.dat") and screen effects ("ScrEffect.dat").
class cEffectKindData : public cDataRecord {
public:
    int32_t m_nKind = 0;  // 1-based; 0 = none
    int32_t m_nParam[5] = {};
    std::string m_strName;
    void RegisterFields(uint32_t version) override;
};
class cCharaEffectData : public cEffectKindData {
public:
    void AfterLoad(const cLoadContext& context) override;
};
class cScrEffectData : public cEffectKindData {
public:
    void AfterLoad(const cLoadContext& context) override;
};

// The copy of an effect that runs backwards: start and end exchanged where a
// kind has both (the shake, blink and translucency kinds stay as they are).
cScrEffectData ReversedScrEffect(const cScrEffectData& effect);
cCharaEffectData ReversedCharaEffect(const cCharaEffectData& effect);

class cAnimeFrameData : public cDataRecord {
public:
    int32_t m_nValue = 0;  // the frame's image value
    int32_t m_nTime = 0;   // tenths of a second
    int32_t m_nFlag = 0;
    void RegisterFields(uint32_t version) override;
};

// Animations ("Anime.dat"); also the four animations of an animation set.
class cAnimeData : public cDataRecord {
public:
    cAnimeData();
    int16_t m_nParam1 = 0;
    uint8_t m_bParam = 1;
    int16_t m_nParam2 = 0;
    std::string m_strName;
    std::vector<cAnimeFrameData> m_Frames;
    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
};

// Animation sets ("AnimeSet.dat"): standing, standing move, flying, flying move.
class cAnimeSetData : public cDataRecord {
public:
    cAnimeSetData();
    int32_t m_nParam1 = 4;  // column offset while invincible
    int32_t m_nParam2 = 8;  // column offset for a block character
    int32_t m_nParam3 = 0;  // column offset while flying
    std::string m_strName;
    std::vector<cAnimeData> m_Anime;
    void RegisterFields(uint32_t version) override;
    void Tail(cRecordIO& io) override;
    void AfterLoad(const cLoadContext& context) override;
};
