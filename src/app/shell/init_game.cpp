#include "app/shell/init_game.h"

#include <cstring>
#include <memory>

#include "app/dialog/dialog_loop.h"
#include "app/dialog/name_dialog.h"
#include "app/dialog/replay_save_request.h"
#include "app/dialog/startup_dialog.h"
#include "app/frame/env_settings.h"
#include "app/frame/game_audio.h"
#include "app/frame/runtime.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_session.h"
#include "app/play/play_start.h"
#include "app/play/progress.h"
#include "app/scenes/scene_factory.h"
#include "app/scenes/title_requests.h"
#include "app/shell/screen_mode.h"
#include "app/shell/system_ini.h"
#include "app/shell/system_report.h"
#include "audio/midi/midi_music_player.h"
#include "core/error_box.h"
#include "core/log.h"
#include "core/random.h"
#include "data/data_version.h"
#include "data/database.h"
#include "data/project_loader.h"
#include "data/stage/common_palette_data.h"
#include "data/stage/stage_store.h"
#include "data/system_data.h"
#include "data/user/option_data.h"
#include "data/user/play_data.h"
#include "data/user/user_files.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "input/input_system.h"
#include "stage/effects/stage_effect_tables.h"
#include "text/sjis_text.h"

namespace {

const char* const kTextureFailure =
    "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。\n"
    "System.iniファイルで「Direct3D=0」に変更してDirect3Dを無効にすれば改善される可能性があります。";

// The project's font face numbers name these faces.
constexpr const char* kFontFaces[] = {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"};

void CopyText(char* dst, size_t size, const std::string& text) {
    std::strncpy(dst, text.c_str(), size - 1);
    dst[size - 1] = '\0';
}

// The records every game has, before anything is read.
void MakeGameRecords(cRuntime& rt) {
    rt.pEnv = std::make_shared<cEnvSettings>();
    rt.pSceneManager = std::make_shared<cSceneManager>(rt);
    rt.pSceneManager->SetSceneFactory(CreateScene);
    rt.pPlayData = std::make_shared<cPlayData>();
    rt.pOptions = std::make_shared<cOptionData>();
    rt.pPlaySession = std::make_shared<cPlaySession>();
    rt.pStages = std::make_shared<cStageRecords>();
}

// Project folders ("data" from "default" when missing), the databases and the
// system data.
bool LoadProject(cRuntime& rt) {
    if (!PrepareProjectFolders()) return false;
    rt.pDatabase = LoadProjectDatabase();
    if (!rt.pDatabase) return false;
    rt.pEffectTables = std::make_shared<cStageEffectTables>();
    rt.pEffectTables->Prepare(*rt.pDatabase);
    rt.pSystemData = LoadProjectSystemData();
    return rt.pSystemData != nullptr;
}

// The environment settings: the project's defaults, then "System.ini"; a bad
// file keeps every default.
void ReadEnvironment(cRuntime& rt) {
    cEnvSettings& env = rt.Env();
    EnvDefaultsFromSystemData(rt.pSystemData.get(), env);
    cEnvSettings read = env;
    if (!ReadSystemIni("System.ini", read)) {
        ReportError("System.ini の読み込みに失敗しました！");
        return;
    }
    env = read;
}

// The drawing rules, asked in the start-up dialog unless the player chose
// not to be asked. False when the player aborts.
bool ChooseDrawingMode(cRuntime& rt) {
    cEnvSettings& env = rt.Env();
    if (env.m_nDirect3D < 2) return true;
    cBootData boot;
    LoadBootChoice(boot);
    if (!boot.m_bNoDialog) {
        // The dialog is drawn with the drawing layer, which is not up yet:
        // bring it up with the defaults for the dialog's time.
        GFXSTARTUP temporary;
        temporary.bBuiltInPaletteWhenMissing = true;
        bool drawn = GfxStartUp(temporary);
        int result = cStartupDialog::kStart;
        cStartupDialog dialog(rt.System().m_strTitle, boot.m_nDrawMode, boot.m_bNoDialog);
        if (drawn) {
            host::Get().ShowWindow();
            result = RunInGameDialog(dialog, cStartupDialog::kAbort, cStartupDialog::kStart);
        }
        GfxShutDown(false);
        if (result != cStartupDialog::kStart) return false;
        if (drawn) {
            boot.m_nDrawMode = dialog.DrawMode();
            boot.m_bNoDialog = dialog.NoDialog();
            SaveBootChoice(boot);
        }
    }
    env.m_nDirect3D = boot.m_nDrawMode == 1 ? 1 : 0;
    return true;
}

// A stage file named alone on the command line replaces "FreeStage".
void TakeCommandLineStage(cRuntime& rt, const std::string& stage) {
    if (stage.empty()) return;
    // The setting holds 259 characters; a longer name cannot name a stage.
    if (stage.size() <= 259) rt.Env().m_szFreeStage = stage;
    else ReportLog("「%s」の読み込みに失敗しました！", stage.c_str());
}

void StartInput(cRuntime& rt) {
    rt.pInput = std::make_shared<cInputSystem>();
    rt.pInput->SetRepeat(INPUT_REPEAT_DELAY, INPUT_REPEAT_INTERVAL);
}

// The screen mode from the environment, the project's colour mode and the
// desktop; the window set to it and titled with the game. False after the
// message of a mode that is not allowed.
bool OpenScreen(cRuntime& rt, const cStartOptions& options, cScreenMode& mode) {
    host::Host& h = host::Get();
    mode = DecideScreenMode(rt.Env(), rt.System().m_bFullColour != 0, h.GetDisplayInfo().depth, kDesktopComposited);
    if (mode.nError) {
        ErrorBox(ScreenModeMessage(mode.nError));
        return false;
    }
    if (mode.nDepth == 8) rt.Env().m_nDDVideoStretch = 0;
    if (options.windowedOverride >= 0) mode.bWindowed = options.windowedOverride == 1;
    h.SetFullscreen(!mode.bWindowed);
    h.SetTitle(SjisToUtf8(rt.System().m_strTitle));
    return true;
}

// The drawing layer, palette, transparent colour, system pictures, fonts and
// the options' colour set.
bool StartDrawing(cRuntime& rt, const cScreenMode& mode) {
    const cEnvSettings& env = rt.Env();
    const cSystemData& sys = rt.System();
    GFXSTARTUP p;
    p.init.bDirect3D = env.m_nDirect3D != 0;
    p.init.nBpp = mode.nDepth;
    p.init.bVSync = mode.nVSync != 0;
    p.init.bWindow = mode.bWindowed;
    p.init.nRefresh = 60;
    p.nD3DFontCache = env.m_nD3DFontCache;
    p.nDDFontCache = env.m_nDDFontCache;
    int face = sys.m_nFontFace >= 0 && sys.m_nFontFace < static_cast<int>(std::size(kFontFaces)) ? sys.m_nFontFace : 0;
    std::string faceSjis = Utf8ToSjis(kFontFaces[face]);
    for (FONTDESC& d : p.fonts) CopyText(d.szFace, sizeof d.szFace, faceSjis);
    p.fonts[0].bCentreGlyph = sys.m_nFont1 != 0;
    p.fonts[1].bCentreGlyph = sys.m_nFont2 != 0;
    p.bTransmitRGB = sys.m_bFullColour != 0;
    p.bTrRed = sys.m_bTransRed;
    p.bTrGreen = sys.m_bTransGreen;
    p.bTrBlue = sys.m_bTransBlue;
    p.nColourSet = rt.Options().m_nColorSet;
    p.szTextureFailure = kTextureFailure;
    if (!GfxStartUp(p)) return false;
    host::Get().SetVSync(mode.nVSync != 0);
    WriteDisplayReport(host::Get().GetDisplayInfo(), mode.bWindowed, mode.nDepth);
    return true;
}

// Music (the title music first: it may open the audio device), then the
// sound-effect table.
bool StartAudio(cRuntime& rt, const cStartOptions& options) {
    const cSystemData& sys = rt.System();
    cMusicCatalog catalog;
    for (const auto& bgm : rt.pDatabase->m_Bgm) catalog.BgmFiles.push_back(bgm.m_strFile);
    for (int32_t n : sys.m_SceneMusic) catalog.MenuMusic.push_back(n);
    for (uint8_t loop : sys.m_SceneMusicLoop) catalog.MenuLoop.push_back(loop);
    const cSceneManager* scenes = rt.pSceneManager.get();
    catalog.IsMapMenuMove = [scenes] {
        return (scenes->m_nScene == SCENE_WORLDMENU && scenes->m_nPrevScene == SCENE_WORLDMAP) ||
               (scenes->m_nScene == SCENE_WORLDMAP && scenes->m_nPrevScene == SCENE_WORLDMENU);
    };
    CreateAudio(rt, std::move(catalog), MakeMidiMusicFactory(options.soundfont));
    rt.closeHooks.stopOgg = [&rt] {
        if (rt.pBgm) rt.pBgm->StopOgg();
    };
    StartTitleMusic(rt, rt.Options().m_bMusic != 0);
    std::vector<std::string> databaseSounds;
    for (const auto& s : rt.pDatabase->m_Sound) databaseSounds.push_back(s.m_strFile);
    if (!StartSoundEffects(rt, sys.m_SoundFiles, databaseSounds, rt.Options().m_nSeVolume)) {
        TraceLog("DS_Init失敗！");
        return false;
    }
    return true;
}

// The world map and the common palette. From here every load and save of the
// play record keeps its cursor on this map and its challenge list at the
// project's length.
bool LoadWorld(cRuntime& rt) {
    rt.pWorldMap = LoadProjectWorldMap();
    if (!rt.pWorldMap) return false;
    rt.pCommonPalette = LoadProjectCommonPalette(rt.PlayLoadContext());
    if (!rt.pCommonPalette) return false;
    SetPlayDataLimits(rt);
    return true;
}

// A stage named by "FreeStage" or the command line is played at once; then
// the title's file choices, and the same choices made on the command line.
bool StartFirstScene(cRuntime& rt, const cStartOptions& options) {
    if (!rt.Env().m_szFreeStage.empty() && !StartDirectFreePlay(rt, rt.Env().m_szFreeStage)) return false;
    InstallTitleFileRequests(rt);
    return StartFromCommandLine(rt, options.freeStage, options.replay);
}

}  // namespace

eStartUp InitGame(cRuntime& rt, const cStartOptions& options) {
    host::Host& h = host::Get();
    GameSeed(h.NowMs());
    g_nSaveVersion = DATA_VERSION;
    MakeGameRecords(rt);
    if (!LoadProject(rt)) return eStartUp::Failed;

    ReadEnvironment(rt);
    if (!ChooseDrawingMode(rt)) return eStartUp::AbortedByPlayer;
    TakeCommandLineStage(rt, options.commandLineStage);

    rt.Scenes().m_nFrameRate = 60;
    rt.Scenes().m_nFadeSpeed = 10;
    StartInput(rt);

    cScreenMode mode;
    if (!OpenScreen(rt, options, mode)) return eStartUp::Failed;
    // The options come before the drawing layer: their colour set is part of
    // bringing the display up.
    LoadOptions(rt.Options());
    if (!StartDrawing(rt, mode)) return eStartUp::Failed;
    TraceLog("2");
    TraceLog("3");

    rt.pInput->InitButtonMaps();
    rt.pInput->LoadKeyConfig();

    if (!StartAudio(rt, options)) return eStartUp::Failed;
    if (!LoadWorld(rt)) return eStartUp::Failed;
    InstallRankNameHandler(rt);
    InstallReplaySaveHandler(rt);
    TraceLog("4");

    return StartFirstScene(rt, options) ? eStartUp::Started : eStartUp::Failed;
}

void UnInitGame(cRuntime& rt) {
    if (GfxReady()) ReportFontCounters();
    ReleaseAudio(rt);
    if (rt.pSceneManager) rt.pSceneManager->DestroyAll();
    GfxShutDown(false);
}
