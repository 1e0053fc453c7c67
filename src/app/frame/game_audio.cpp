/*
 * Connects the runtime's sound layer and music manager to the rest of the game. CreateAudio builds
 * both over one shared output and registers request handlers that capture the runtime by
 * reference. Those handlers always reach whatever layer rt holds when they are called. The other
 * functions start, restart, release or forward to the two members, and each does nothing when its
 * member is missing.
 */
#include "app/frame/game_audio.h"

#include <memory>

#include "app/frame/runtime.h"
#include "audio/audio_output.h"
#include "audio/sound_system.h"
#include "audio/volume.h"
#include "core/log.h"
#include "core/requests.h"
#include "host/host.h"
#include "input/player_input.h"

void InstallSoundRequestHandlers(cRuntime& rt) {
    SetRequestHandler(UM_SOUND, [&rt](long wParam, long) {
        RequestSound(rt, wParam);
        // UM_SOUND reports 1 even when no sound layer exists.
        return 1;
    });
    SetRequestHandler(UM_MUSIC, [&rt](long wParam, long lParam) { return RequestMusic(rt, wParam, lParam); });
}

void CreateAudio(cRuntime& rt, cMusicCatalog catalog, MidiMusicFactory midi) {
    // If either member is missing, both are rebuilt over a new output. A call with both present
    // only replaces the catalogue and the MIDI factory.
    if (!rt.pSound || !rt.pBgm) {
        auto output = std::make_shared<sound::AudioOutput>(host::TryGet());
        rt.pSound = std::make_shared<cSoundSystem>(output);
        rt.pBgm = std::make_shared<cBgmPlayer>(output);
    }
    rt.pBgm->SetCatalog(std::move(catalog));
    rt.pBgm->SetMidiFactory(std::move(midi));
    InstallSoundRequestHandlers(rt);
}

void StartTitleMusic(cRuntime& rt, bool musicOn) {
    if (!musicOn || !rt.pBgm) return;
    rt.pBgm->Init(1, 5);
    rt.pBgm->Play(0, 0, 1, 1);
}

bool StartSoundEffects(cRuntime& rt, const std::vector<std::string>& systemSounds,
                       const std::vector<std::string>& databaseSounds, int volumeLevel) {
    if (!rt.pSound) return false;
    rt.pSound->BuildSoundTable(systemSounds, databaseSounds);
    // The table is built before the layer starts, so a failed start leaves the table in place and
    // only returns false after logging.
    if (!rt.pSound->DS_Init(22050, 8, 1)) {
        TraceLog("DS_Init失敗！");
        return false;
    }
    rt.pSound->LoadSoundTable(sound::VolumeOfLevel(volumeLevel));
    return true;
}

void RestartMusicPlayers(cRuntime& rt, bool musicOn) {
    if (!rt.pBgm) return;
    // Release runs whatever musicOn says, so switching music off leaves the players stopped.
    rt.pBgm->Release();
    if (musicOn) rt.pBgm->Init(1, 5);
}

void ReleaseAudio(cRuntime& rt) {
    // The sound layer is released before the music players, and both are released before the
    // pointers are dropped.
    if (rt.pSound) rt.pSound->ReleaseSoundLayer();
    if (rt.pBgm) rt.pBgm->Release();
    // Dropping both closes the device.
    rt.pSound.reset();
    rt.pBgm.reset();
}

void RequestSound(cRuntime& rt, long index) {
    if (rt.pSound) rt.pSound->PlaySound(index, 0);
}

int RequestMusic(cRuntime& rt, long operation, long argument) {
    return rt.pBgm ? rt.pBgm->MusicRequest(operation, argument) : 0;
}

void PlayCursorSound(cRuntime& rt, const cPlayerInput& input, int axes, int index) {
    const unsigned directions = input.m_wDir;
    // Bits 0-1 of the direction word are left and right, and bits 2-3 are up and down. One sound
    // plays even when both axes match.
    bool horizontal = (axes & 1) != 0 && (directions & 0x3) != 0;
    bool vertical = (axes & 2) != 0 && (directions & 0xC) != 0;
    if (horizontal || vertical) RequestSound(rt, index);
}
