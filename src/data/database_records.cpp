/*
 * Sets out the stored fields of each database record for each file version, patches records read
 * from older versions, builds the reversed effect records, and registers each database file as a
 * file kind. RegisterFields lists the fields in their stored order and leaves out those a version
 * did not have. Tail names a record's child list, and AfterLoad takes the file's load context and
 * rewrites values that older versions left. DatabaseKind ties a kind name and an exact file name
 * to a cRecordListFile of the record type.
 */
#include "data/database_records.h"

#include <utility>

#include "data/file_kinds.h"
#include "data/record_io.h"
#include "text/sjis_text.h"

// ---- music, pictures, sounds ----

void cMediaEntryData::RegisterFields(uint32_t version) {
    // The Field and Text calls follow the stored order; the group is read only from version 151
    // on.
    if (version >= 151) Field("nGroup", m_nGroup);
    Text("strName", m_strName);
    Text("strFile", m_strFile);
}

// Versions 151 and 152 wrote a group the later editors did not mean.
void cMediaEntryData::AfterLoad(const cLoadContext& context) {
    // A group read from version 151 or 152 becomes 0, while 153 and later keep theirs; before 151
    // it was never read.
    if (context.nVersion < 153) m_nGroup = 0;
}

void cBmpCharaExcData::RegisterFields(uint32_t version) {
    if (version >= 152) Field("nGroup", m_nGroup);
    // The cell width pair exists only from 172 on; a version 160 record has the group but not
    // these two.
    if (version >= 172) {
        Field("bCellWidth", m_bCellWidth);
        Field("nCellWidth", m_nCellWidth);
    }
    Text("strName", m_strName);
    Text("strFile", m_strFile);
}

void cBmpCharaExcData::AfterLoad(const cLoadContext& context) {
    if (context.nVersion < 153) m_nGroup = 0;
}

// ---- swords ----

void cSwordFrameData::RegisterFields(uint32_t version) {
    Field("nX", m_nX);
    Field("nY", m_nY);
    // The mirror offsets are stored only from version 138 on, between the position and the anchor.
    if (version >= 138) {
        Field("nMirrorX", m_nMirrorX);
        Field("nMirrorY", m_nMirrorY);
    }
    Field("nAnchor", m_nAnchor);
    Field("nSrcX", m_nSrcX);
    Field("nSrcY", m_nSrcY);
    Field("nWidth", m_nWidth);
    Field("nHeight", m_nHeight);
    Field("nTime", m_nTime);
}

void cSwordTypeData::RegisterFields(uint32_t version) {
    if (version >= 151) Field("nGroup", m_nGroup);
    Text("strName", m_strName);
    Text("strFile", m_strFile);
    Text("strFile2", m_strFile2);
}

// The frames follow as a child list named "frames".
void cSwordTypeData::Tail(cRecordIO& io) { io.ChildList("frames", m_Frames); }

void cSwordTypeData::AfterLoad(const cLoadContext& context) {
    if (context.nVersion < 153) m_nGroup = 0;
}

// ---- effects ----

void cEffectFrameData::RegisterFields(uint32_t version) {
    Field("nValue", m_nValue);
    Field("nTime", m_nTime);
}

void cEffectData::RegisterFields(uint32_t version) {
    if (version >= 151) Field("nGroup", m_nGroup);
    Field("nWidth", m_nWidth);
    Field("nHeight", m_nHeight);
    Field("bScale", m_bScale);
    Text("strName", m_strName);
    Text("strFile", m_strFile);
}

void cEffectData::Tail(cRecordIO& io) { io.ChildList("frames", m_Frames); }

void cEffectData::AfterLoad(const cLoadContext& context) {
    if (context.nVersion < 153) m_nGroup = 0;
}

void cEffectKindData::RegisterFields(uint32_t version) {
    Field("nKind", m_nKind);
    Field("nParam", m_nParam);
    Text("strName", m_strName);
}

// Version 511 gave the waves and the circle their roughness; older records
// get the value those kinds then had.
void cCharaEffectData::AfterLoad(const cLoadContext& context) {
    if (context.nVersion >= 511) return;
    // Only records older than 511 are changed; e.g. a version 500 record of kind 10 gets
    // m_nParam[3] = 2, whatever the file held.
    if (m_nKind == 4 || m_nKind == 5) m_nParam[4] = 2;
    if (m_nKind == 10) m_nParam[3] = 2;
}

void cScrEffectData::AfterLoad(const cLoadContext& context) {
    if (context.nVersion >= 511) return;
    // Like the character effects, but with the values 8 and 10; kinds other than 6, 7 and 10 keep
    // what they read.
    if (m_nKind == 6) m_nParam[4] = 8;
    if (m_nKind == 7) m_nParam[4] = 10;
    if (m_nKind == 10) m_nParam[3] = 8;
}

cScrEffectData ReversedScrEffect(const cScrEffectData& effect) {
    cScrEffectData r = effect;
    // Kinds 0, 2, 3 and 8 are copied unchanged; kind 1 swaps two pairs, and every other kind swaps
    // parameters 1 and 2. Example: kind 1 with params {0,10,20,30,40} gives {0,30,40,10,20}.
    switch (effect.m_nKind) {
        case 0: case 2: case 3: case 8:
            break;
        case 1:
            std::swap(r.m_nParam[1], r.m_nParam[3]);
            std::swap(r.m_nParam[2], r.m_nParam[4]);
            break;
        default:
            std::swap(r.m_nParam[1], r.m_nParam[2]);
            break;
    }
    return r;
}

cCharaEffectData ReversedCharaEffect(const cCharaEffectData& effect) {
    cCharaEffectData r = effect;
    switch (effect.m_nKind) {
        // Kinds 0, 6 and 14 stay as they are; every other kind swaps parameters 1 and 2.
        case 0: case 6: case 14:
            break;
        default:
            std::swap(r.m_nParam[1], r.m_nParam[2]);
            break;
    }
    return r;
}

// ---- animations ----

void cAnimeFrameData::RegisterFields(uint32_t version) {
    Field("nValue", m_nValue);
    Field("nTime", m_nTime);
    Field("nFlag", m_nFlag);
}

// A new animation starts with one frame.
cAnimeData::cAnimeData() : m_Frames(1) {}

void cAnimeData::RegisterFields(uint32_t version) {
    // The three parameters are stored only from version 55 on, before the name.
    if (version >= 55) {
        Field("nParam1", m_nParam1);
        Field("bParam", m_bParam);
        Field("nParam2", m_nParam2);
    }
    Text("strName", m_strName);
}

void cAnimeData::Tail(cRecordIO& io) { io.ChildList("frames", m_Frames); }

namespace {

const char* const kBaseAnimeNames[4] = {"立ち", "立ち移動", "飛行", "飛行移動"};

}  // namespace

// A new set holds four animations named from kBaseAnimeNames, converted from UTF-8 to Shift JIS.
cAnimeSetData::cAnimeSetData() : m_Anime(4) {
    for (int i = 0; i < 4; ++i) m_Anime[static_cast<size_t>(i)].m_strName = Utf8ToSjis(kBaseAnimeNames[i]);
}

void cAnimeSetData::RegisterFields(uint32_t version) {
    Field("nParam1", m_nParam1);
    Field("nParam2", m_nParam2);
    if (version >= 119) Field("nParam3", m_nParam3);
    Text("strName", m_strName);
}

void cAnimeSetData::Tail(cRecordIO& io) { io.ChildList("anime", m_Anime); }

// Before 128 a set did not always hold the four base animations the
// characters index by state.
void cAnimeSetData::AfterLoad(const cLoadContext& context) {
    if (context.nVersion >= 128) return;
    // resize cuts anything past four and adds any that are missing. Only entries 2 and 3 get their
    // names reset; entries 0 and 1 keep what was read, or stay unnamed when the set had fewer.
    m_Anime.resize(4);
    m_Anime[2].m_strName = Utf8ToSjis(kBaseAnimeNames[2]);
    m_Anime[3].m_strName = Utf8ToSjis(kBaseAnimeNames[3]);
}

// ---- file kinds ----

namespace {

template <class T>
cFileKind DatabaseKind(const char* name, const char* fileName, const char* summary) {
    // The file name is copied into a std::string that the match lambda captures by value, so the
    // lambda does not depend on the pointer passed in.
    std::string file = fileName;
    return cFileKind{
        name,
        std::string(summary) + " (data\\database\\" + file + ")",
        [file](std::string_view f) { return MatchExactName(f, file); },
        [] { return std::make_unique<cRecordListFile<T>>(); },
        nullptr,
    };
}

// There is one registrar for each database file, with the same ten file names as
// cDatabase::FileNames.
const cFileKindRegistrar kKinds[] = {
    cFileKindRegistrar(DatabaseKind<cAnimeSetData>("anime-set", "AnimeSet.dat", "animation sets")),
    cFileKindRegistrar(DatabaseKind<cAnimeData>("anime", "Anime.dat", "animations")),
    cFileKindRegistrar(DatabaseKind<cBmpCharaExcData>("chara-exc", "Bmp_CharaExc.dat", "character image exchanges")),
    cFileKindRegistrar(DatabaseKind<cSwordTypeData>("sword-type", "SwordType.dat", "sword types")),
    cFileKindRegistrar(DatabaseKind<cEffectData>("effect", "Effect.dat", "effects")),
    cFileKindRegistrar(DatabaseKind<cCharaEffectData>("chara-effect", "CharaEffect.dat", "character effects")),
    cFileKindRegistrar(DatabaseKind<cScrEffectData>("scr-effect", "ScrEffect.dat", "screen effects")),
    cFileKindRegistrar(DatabaseKind<cPictureData>("picture", "Picture.dat", "pictures")),
    cFileKindRegistrar(DatabaseKind<cSoundData>("sound", "Sound.dat", "sound effects")),
    cFileKindRegistrar(DatabaseKind<cBgmData>("bgm", "Bgm.dat", "music")),
};

}  // namespace
