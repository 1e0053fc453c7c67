#include "app/shell/init_game.h"

#include <cstring>
#include <memory>

#include "app/dialog/dialog_loop.h"
#include "app/dialog/name_dialog.h"
#include "app/dialog/startup_dialog.h"
#include "app/frame/env_settings.h"
#include "app/frame/scene_manager.h"
#include "app/play/play_start.h"
#include "app/play/progress.h"
#include "app/scenes/scene_factory.h"
#include "app/scenes/title_requests.h"
#include "app/shell/screen_mode.h"
#include "app/shell/shell.h"
#include "app/shell/system_ini.h"
#include "app/shell/system_report.h"
#include "audio/midi/midi_music_player.h"
#include "audio/sound_startup.h"
#include "core/error_box.h"
#include "core/log.h"
#include "core/random.h"
#include "core/runtime.h"
#include "data/data_version.h"
#include "data/database.h"
#include "data/project_loader.h"
#include "data/stage/common_palette_data.h"
#include "data/system_data.h"
#include "data/user/option_data.h"
#include "data/user/play_data.h"
#include "data/user/user_files.h"
#include "gfx/gfx_startup.h"
#include "host/host.h"
#include "input/input_system.h"
#include "text/sjis_text.h"

namespace {

bool g_bAbortedByPlayer = false;

const char* const kTextureFailure =
    "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。\n"
    "System.iniファイルで「Direct3D=0」に変更してDirect3Dを無効にすれば改善される可能性があります。";

// The project's font face numbers name these faces.
const char* const kFontFaces[] = {"ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝"};

void CopyText(char* dst, size_t size, const std::string& text) {
    std::strncpy(dst, text.c_str(), size - 1);
    dst[size - 1] = '\0';
}

// Step 6: defaults, then "System.ini"; a bad file keeps every default.
void ReadEnvironment(cRuntime& rt) {
    cEnvSettings& env = *rt.pEnv;
    EnvDefaultsFromSystemData(rt.pSystemData.get(), env);
    cEnvSettings read = env;
    if (!ReadSystemIni("System.ini", read)) {
        ReportError("System.ini の読み込みに失敗しました！");
        return;
    }
    env = read;
}

// Step 7: the start-up choice, asked in the start-up dialog unless the
// player chose not to be asked. False when the player aborts.
bool ChooseDrawingMode(cRuntime& rt) {
    cEnvSettings& env = *rt.pEnv;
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
        cStartupDialog dialog(rt.pSystemData->m_strTitle, boot.m_nDrawMode, boot.m_bNoDialog);
        if (drawn) {
            host::Get().ShowWindow();
            result = RunInGameDialog(dialog, cStartupDialog::kAbort, cStartupDialog::kStart);
        }
        GfxShutDown(false);
        if (result != cStartupDialog::kStart) {
            g_bAbortedByPlayer = true;
            return false;
        }
        if (drawn) {
            boot.m_nDrawMode = dialog.DrawMode();
            boot.m_bNoDialog = dialog.NoDialog();
            SaveBootChoice(boot);
        }
    }
    env.m_nDirect3D = boot.m_nDrawMode == 1 ? 1 : 0;
    return true;
}

bool StartDrawing(cRuntime& rt, const cScreenMode& mode) {
    const cEnvSettings& env = *rt.pEnv;
    const cSystemData& sys = *rt.pSystemData;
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
    p.nColourSet = rt.pOptions->m_nColorSet;
    p.szTextureFailure = kTextureFailure;
    if (!GfxStartUp(p)) return false;
    host::Get().SetVSync(mode.nVSync != 0);
    WriteDisplayReport(host::Get().GetDisplayInfo(), mode.bWindowed, mode.nDepth);
    return true;
}

bool StartAudio(cRuntime& rt, const cStartOptions& options) {
    cMusicCatalog catalog;
    for (const auto& bgm : rt.pDatabase->m_Bgm) catalog.BgmFiles.push_back(bgm.m_strFile);
    for (int32_t n : rt.pSystemData->m_SceneMusic) catalog.MenuMusic.push_back(n);
    for (uint8_t loop : rt.pSystemData->m_SceneMusicLoop) catalog.MenuLoop.push_back(loop);
    catalog.IsMapMenuMove = [] {
        const cSceneManager& sm = SceneManager();
        return (sm.m_nScene == SCENE_WORLDMENU && sm.m_nPrevScene == SCENE_WORLDMAP) ||
               (sm.m_nScene == SCENE_WORLDMAP && sm.m_nPrevScene == SCENE_WORLDMENU);
    };
    CreateAudio(rt, std::move(catalog), MakeMidiMusicFactory(options.soundfont));
    CloseHooks().stopOgg = [] {
        if (g_pRuntime && g_pRuntime->pBgm) g_pRuntime->pBgm->StopOgg();
    };
    // Step 21: the title music.
    StartTitleMusic(rt, rt.pOptions->m_bMusic != 0);
    // Step 22: the sound-effect table.
    std::vector<std::string> databaseSounds;
    for (const auto& s : rt.pDatabase->m_Sound) databaseSounds.push_back(s.m_strFile);
    if (!StartSoundEffects(rt, rt.pSystemData->m_SoundFiles, databaseSounds, rt.pOptions->m_nSeVolume)) {
        TraceLog("DS_Init失敗！");
        return false;
    }
    return true;
}

}  // namespace

bool InitGameAbortedByPlayer() { return g_bAbortedByPlayer; }

bool InitGame(const cStartOptions& options) {
    g_bAbortedByPlayer = false;
    cRuntime& rt = Runtime();
    host::Host& h = host::Get();

    // 1
    GameSeed(h.NowMs());
    g_nSaveVersion = DATA_VERSION;
    g_bRemoveCR = true;

    rt.pEnv = std::make_shared<cEnvSettings>();
    rt.pSceneManager = std::make_shared<cSceneManager>();
    rt.pSceneManager->SetSceneFactory(CreateScene);
    rt.pPlayData = std::make_shared<cPlayData>();
    rt.pOptions = std::make_shared<cOptionData>();

    // 2-5: folders, databases, system data.
    if (!PrepareProjectFolders()) return false;
    if (!LoadProjectDatabase()) return false;
    if (!LoadProjectSystemData()) return false;

    // 6-8: environment settings, the start-up choice, the command line.
    ReadEnvironment(rt);
    if (!ChooseDrawingMode(rt)) return false;
    if (!options.commandLineStage.empty()) {
        // The setting holds 259 characters; a longer name cannot name a stage.
        if (options.commandLineStage.size() <= 259) rt.pEnv->m_szFreeStage = options.commandLineStage;
        else ReportLog("「%s」の読み込みに失敗しました！", options.commandLineStage.c_str());
    }

    // 9
    rt.pSceneManager->m_nFrameRate = 60;
    rt.pSceneManager->m_nFadeSpeed = 10;
    rt.pInput = std::make_shared<cInputSystem>();
    rt.pInput->SetRepeat(INPUT_REPEAT_DELAY, INPUT_REPEAT_INTERVAL);

    // 10-12: the screen mode.
    cScreenMode mode = DecideScreenMode(*rt.pEnv, rt.pSystemData->m_bFullColour != 0, h.GetDisplayInfo().depth,
                                        kDesktopComposited);
    if (mode.nError) {
        ErrorBox(ScreenModeMessage(mode.nError));
        return false;
    }
    if (mode.nDepth == 8) rt.pEnv->m_nDDVideoStretch = 0;

    // 13: the window, titled with the game.
    if (options.windowedOverride >= 0) mode.bWindowed = options.windowedOverride == 1;
    h.SetFullscreen(!mode.bWindowed);
    h.SetTitle(SjisToUtf8(rt.pSystemData->m_strTitle));

    // 19 comes before the drawing layer here: the colour set of the options
    // is part of bringing the display up.
    LoadOptions(*rt.pOptions);

    // 14-17, 20: drawing layer, palette, transparent colour, system surfaces, fonts, colour set.
    if (!StartDrawing(rt, mode)) return false;
    TraceLog("2");
    TraceLog("3");

    // 18: key configuration.
    rt.pInput->InitButtonMaps();
    rt.pInput->LoadKeyConfig();

    // 21-22: music and sound effects.
    if (!StartAudio(rt, options)) return false;

    // 23: world map and common palette.
    if (!LoadProjectWorldMap()) return false;
    if (!LoadProjectCommonPalette()) return false;
    // From here every load and save of the play record keeps its cursor on
    // this map and its challenge list at the project's length.
    SetPlayDataLimits();
    InstallRankNameHandler();
    TraceLog("4");

    // 24: a stage to play at once.
    if (!rt.pEnv->m_szFreeStage.empty() && !StartDirectFreePlay(rt.pEnv->m_szFreeStage)) return false;
    // The title's file choices, and the same choices made on the command line.
    InstallTitleFileRequests();
    if (!StartFromCommandLine(options.freeStage, options.replay)) return false;
    return true;
}

void UnInitGame() {
    if (!g_pRuntime) return;
    cRuntime& rt = *g_pRuntime;
    if (GfxReady()) ReportFontCounters();
    ReleaseAudio(rt);
    if (rt.pSceneManager) rt.pSceneManager->DestroyAll();
    GfxShutDown(false);
}
