/*
 * Checks every reference that a palette's or a stage's records make to database entries, graphic
 * sheets and palette entries. A cRefContext bundles the database, the common palette, the optional
 * stage and the report; each Expect or InRange test adds one to referencesChecked. CheckBlock,
 * CheckChara and CheckItem test a record's own fields. Characters and items pass their commands to
 * CheckCommand, which tests by command kind and recurses through CheckFlows into nested flows.
 * Palette lists are walked from index 1 and placed stage lists from 0.
 */
#include <string>

#include "data/database.h"
#include "data/stage/kind_names.h"
#include "data/stage/palette.h"
#include "data/stage/stage_data.h"
#include "demo_data_check.h"

namespace {

// The character sheets the demo ships (bmp\Character1.bmp, bmp\Character2.bmp),
// 15 rows each; the block and item sheets hold 120 and 30 graphics.
constexpr int kCharacterGraphics = 30;
constexpr int kBlockGraphics = 120;
constexpr int kItemGraphics = 30;

struct cRefContext {
    const cDatabase& db;
    const cPalette& common;
    const cStageData* stage;  // null: the common palette
    cCheckReport& report;

    // Every test is counted, whether it passes or fails.
    void Expect(bool ok, const std::string& where, const std::string& what) {
        ++report.referencesChecked;
        if (!ok) report.Problem(where, what);
    }
    // The range is half-open, [0, count). With 30 item graphics, 30 is reported as "item graphic
    // 30 is not among its 30 entries".
    void InRange(long long value, long long count, const std::string& where, const char* what) {
        Expect(value >= 0 && value < count, where,
               std::string(what) + " " + std::to_string(value) + " is not among its " + std::to_string(count) + " entries");
    }
    // Palette selector as summons and item takes give it: 0 common, 1 stage.
    const cPalette* PaletteOf(int selector) const {
        // Any selector other than 0 means the stage palette. In the common palette's check (stage
        // null) that yields null, which callers treat as a failed reference.
        if (selector == 0) return &common;
        return stage ? &stage->m_palette : nullptr;
    }
};

void CheckGraphic(cRefContext& c, int sheet, long long number, const std::string& where) {
    // Sheets 0, 1 and 2 are tested against the fixed graphic counts above, and sheet 4 against the
    // character-image database list. Graphics on any other sheet are not checked.
    switch (sheet) {
        case 0: c.InRange(number, kBlockGraphics, where, "block graphic"); break;
        case 1: c.InRange(number, kCharacterGraphics, where, "character graphic"); break;
        case 2: c.InRange(number, kItemGraphics, where, "item graphic"); break;
        case 4: c.InRange(number, c.db.BmpCharaExcCount(), where, "character image"); break;
        default: break;
    }
}

// Declared ahead because CheckCommand and CheckFlows call each other.
void CheckFlows(cRefContext& c, const std::vector<cFlowData>& flows, const std::string& where);

void CheckCommand(cRefContext& c, const cCommandData& cmd, const std::string& where) {
    const cDatabase& db = c.db;
    // Sound and wind-up are tested on every command, whatever its kind, so their values must fall
    // inside those lists even on commands that do not use them.
    c.InRange(cmd.m_nSound, db.SoundCount(), where, "sound");
    c.InRange(cmd.m_nWindUp, db.AnimeCount(), where, "wind-up animation");
    // Family and kind are folded into one flat kind, which the switch below tests.
    const int kind = FlowKindOf(cmd.m_nFamily, cmd.m_nKind);
    const int p0 = cmd.Param(0), p1 = cmd.Param(1);
    // The hit effect is tested whenever a shot record is present, not only for shot kinds.
    if (cmd.m_oShot) c.InRange(cmd.m_oShot->m_nHitEffect, db.EffectCount(), where, "hit effect");
    switch (kind) {
        case CMD_MOVE_LINE:
        case CMD_MOVE_TURN_AT_EDGE:
        case CMD_MOVE_CIRCLE:
        case CMD_MOVE_CHARGE:
        case CMD_MOVE_HOMING:
        case CMD_MOVE_STAY_ON_SCREEN:
        case CMD_WARP: c.Expect(cmd.m_oMove.has_value(), where, "a movement command without its movement record"); break;
        case CMD_SHOT:
        case CMD_SUMMON_BLOCK:
        case CMD_SUMMON_CHARA:
        case CMD_SUMMON_ITEM: c.Expect(cmd.m_oShot.has_value(), where, "a shot or summon without its shot record"); break;
        case CMD_SWORD:
            c.Expect(cmd.m_oShot.has_value(), where, "a sword without its shot record");
            if (cmd.m_oShot) c.InRange(cmd.m_oShot->m_nOrbit, db.SwordTypeCount(), where, "sword type");
            break;
        case CMD_TAKE_ITEM: {
            const cPalette* p = c.PaletteOf(p0);
            // p0 selects the palette and p1 the item; p1 must be above 0 as well as name an item
            // there.
            c.Expect(p && p->Item(p1) && p1 > 0, where, "the item to take is not in its palette");
            break;
        }
        case CMD_GRAPHIC: CheckGraphic(c, p0, p1, where); break;
        case CMD_ANIME_SET: c.InRange(p0, db.AnimeSetCount(), where, "animation set"); break;
        case CMD_ANIME: c.InRange(p0, db.AnimeCount(), where, "animation"); break;
        case CMD_EFFECT: c.InRange(p0, db.EffectCount(), where, "effect"); break;
        case CMD_CHARA_EFFECT: c.InRange(p0, db.CharaEffectCount(), where, "character effect"); break;
        case CMD_SCREEN_EFFECT: c.InRange(p0, db.ScrEffectCount(), where, "screen effect"); break;
        case CMD_PICTURE: c.InRange(p0, db.PictureCount(), where, "picture"); break;
        case CMD_SOUND: c.InRange(p0, db.SoundCount(), where, "sound"); break;
        case CMD_BGM: c.InRange(p0, db.BgmCount(), where, "music"); break;
        case CMD_BACKGROUND:
            // Layers are numbered from 1: with 3 backgrounds, p0 must be 1 to 3. The test is
            // skipped in the common palette's check, which has no stage.
            if (c.stage) c.Expect(p0 >= 1 && p0 <= static_cast<int>(c.stage->m_vBacks.size()), where, "no such background layer");
            break;
        default: break;
    }
    // Summons name palette entries through their shot record.
    if (cmd.m_oShot && (kind == CMD_SUMMON_BLOCK || kind == CMD_SUMMON_CHARA || kind == CMD_SUMMON_ITEM)) {
        const cEdShot& s = *cmd.m_oShot;
        const cPalette* p = c.PaletteOf(s.m_nPalette);
        // Index 0 is refused for all three kinds. A summoned character must also have m_bComputer
        // set, so naming a non-computer entry such as the hero fails.
        bool ok = p && s.m_nPaletteIndex > 0 &&
                  ((kind == CMD_SUMMON_BLOCK && p->Block(s.m_nPaletteIndex)) ||
                   (kind == CMD_SUMMON_CHARA && p->Chara(s.m_nPaletteIndex) && p->Chara(s.m_nPaletteIndex)->m_bComputer) ||
                   (kind == CMD_SUMMON_ITEM && p->Item(s.m_nPaletteIndex)));
        c.Expect(ok, where, "the summoned palette entry does not exist (or is the hero)");
    }
    // Flows nested in the command are checked with the same context, and the location text grows
    // with each level.
    CheckFlows(c, cmd.m_vFlows, where + " flow change");
}

void CheckFlows(cRefContext& c, const std::vector<cFlowData>& flows, const std::string& where) {
    // Locations name the flow and command indices, for example "... flow 1 command 3".
    for (size_t f = 0; f < flows.size(); ++f)
        for (size_t i = 0; i < flows[f].m_vCommands.size(); ++i)
            CheckCommand(c, flows[f].m_vCommands[i], where + " flow " + std::to_string(f) + " command " + std::to_string(i));
}

// Items carried by blocks name an entry of the common (1) or stage (2) palette.
void CheckBlock(cRefContext& c, const cBlockData& b, const std::string& where) {
    CheckGraphic(c, b.m_nGraphicSheet, b.m_nGraphic, where);
    // An item palette of 0 means the block carries nothing.
    if (b.m_nItemPalette == 0) return;
    // Any value other than 1 selects the stage palette. In the common palette's check that yields
    // null, so the carried item fails.
    const cPalette* p = b.m_nItemPalette == 1 ? &c.common : (c.stage ? &c.stage->m_palette : nullptr);
    c.Expect(p && p->Item(b.m_nItemIndex) && b.m_nItemIndex > 0, where, "the carried item is not in its palette");
}

void CheckChara(cRefContext& c, const cCharaData& ch, const std::string& where) {
    const cDatabase& db = c.db;
    CheckGraphic(c, ch.m_nGraphicSheet, ch.m_nGraphic, where);
    c.InRange(ch.m_nAnimeSet, db.AnimeSetCount(), where, "animation set");
    c.InRange(ch.m_nCharaEffect, db.CharaEffectCount(), where, "character effect");
    // The death effect is counted against the character-effect list, as is m_nCharaEffect.
    c.InRange(ch.m_nDeathEffect, db.CharaEffectCount(), where, "death effect");
    c.InRange(ch.m_nHitEffect, db.EffectCount(), where, "hit effect");
    CheckFlows(c, ch.m_vFlows, where);
}

void CheckItem(cRefContext& c, const cItemData& it, const std::string& where) {
    CheckGraphic(c, it.m_nGraphicSheet, it.m_nGraphic, where);
    // An item's sound is range-tested like a command's, so its value must lie inside the sound
    // list.
    c.InRange(it.m_nSound, c.db.SoundCount(), where, "sound");
    for (size_t i = 0; i < it.m_vCommands.size(); ++i)
        CheckCommand(c, it.m_vCommands[i], where + " command " + std::to_string(i));
}

}  // namespace

void CheckPaletteReferences(const cPalette& palette, const cPalette& common, const cStageData* stage,
                            const std::string& where, const cDatabase& db, cCheckReport& report) {
    cRefContext c{db, common, stage, report};
    // Index 0 of each palette list is the empty type and is skipped. Problems name the palette
    // index, for example "block 3".
    for (size_t i = 1; i < palette.vBlocks.size(); ++i) CheckBlock(c, palette.vBlocks[i], where + " block " + std::to_string(i));
    for (size_t i = 1; i < palette.vCharas.size(); ++i)
        CheckChara(c, palette.vCharas[i], where + " character " + std::to_string(i));
    for (size_t i = 1; i < palette.vItems.size(); ++i) CheckItem(c, palette.vItems[i], where + " item " + std::to_string(i));
}

void CheckPlacedReferences(const cStageData& stage, const cPalette& common, const std::string& where,
                           const cDatabase& db, cCheckReport& report) {
    // The stage is given so that stage-palette selectors and background layers resolve.
    cRefContext c{db, common, &stage, report};
    for (size_t i = 0; i < stage.m_vBlocks.size(); ++i)
        CheckBlock(c, stage.m_vBlocks[i], where + " placed block " + std::to_string(i));
    for (size_t i = 0; i < stage.m_vCharas.size(); ++i) {
        const cCharaData& ch = stage.m_vCharas[i];
        std::string at = where + " placed character " + std::to_string(i);
        CheckChara(c, ch, at);
        // -1 means the character carries nothing. Any other value must designate one of the
        // stage's placed items, as IndexDesignates judges it against the placed-item count.
        if (ch.m_nCarriedItem != -1)
            c.Expect(IndexDesignates(ch.m_nCarriedItem, stage.m_vItems.size()), at, "carries an item the stage does not place");
    }
    for (size_t i = 0; i < stage.m_vItems.size(); ++i) CheckItem(c, stage.m_vItems[i], where + " placed item " + std::to_string(i));
}
