// The graphics family: graphics, animations and effects of a character.
// Written so far: "基本アニメセットの変更" and "アニメの実行".
#include "core/log.h"
#include "stage/commands/command_families.h"
#include "stage/world/stage_world.h"

void ChangeAnimeSet(cScriptContext& ctx, const cAnimeSetArgs& a) { ctx.world.SetAnimeSet(ctx.chara, a.nSet, false); }

void PlayAnime(cScriptContext& ctx, const cAnimeArgs& a) {
    cStageWorld& w = ctx.world;
    if (a.nAnime < 0 || a.nAnime >= static_cast<int>(w.m_animeTable.vSchedules.size())) {
        if (w.m_badInput.First(BAD_ANIME, a.nAnime))
            ReportLog("animation %d is past the %zu animations of the database; it is not played", a.nAnime,
                      w.m_animeTable.vSchedules.size());
        return;
    }
    ctx.chara.m_anime.PlayPlain(&w.m_animeTable, a.nAnime, ctx.flow ? ctx.flow->m_nSerial : 0);
}
