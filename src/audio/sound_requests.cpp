/*
 * Routes sound and music requests from game code or the UM_SOUND and UM_MUSIC handlers to the
 * runtime's sound layer and music manager, doing nothing when either is absent.
 */
#include "audio/sound_requests.h"

#include "audio/bgm_player.h"
#include "audio/sound_system.h"
#include "core/requests.h"
#include "core/runtime.h"

void RequestSound(long index) {
    cRuntime* rt = g_pRuntime;
    if (!rt || !rt->pSound) return;
    rt->pSound->PlaySound(index, 0);
}

int RequestMusic(long operation, long argument) {
    cRuntime* rt = g_pRuntime;
    if (!rt || !rt->pBgm) return 0;
    return rt->pBgm->MusicRequest(operation, argument);
}

void PlayCursorSound(unsigned directions, int axes, int index) {
    // Example: axes 1 with directions 0x4 (up only) plays nothing; axes 3 with the same word plays
    // the sound.
    bool horizontal = (axes & 1) != 0 && (directions & 0x3) != 0;
    bool vertical = (axes & 2) != 0 && (directions & 0xC) != 0;
    if (horizontal || vertical) RequestSound(index);
}

void InstallSoundRequestHandlers() {
    SetRequestHandler(UM_SOUND, [](long wParam, long) {
        RequestSound(wParam);
        return 1;
    });
    SetRequestHandler(UM_MUSIC, [](long wParam, long lParam) { return RequestMusic(wParam, lParam); });
}
