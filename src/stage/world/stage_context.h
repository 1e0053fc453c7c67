// What a stage world is given by the scene that owns it: the project data
// and records it reads and writes, the play rules of the layer above it
// (carried values), and the options of one set-up.
#pragma once

#include <cstdint>
#include <optional>

#include "stage/world/stage_input.h"

class cDatabase;
class cSystemData;
class cPlayData;
class cStageData;
class cCharaData;
class cCommonPaletteData;
struct cStageEffectTables;

// Carried values handed to the set-up (the play rules of the game decide them).
struct cCarriedIntoStage {
    bool bTimeLeft = false;   // the stage's time limit becomes nTimeLeft seconds
    int32_t nTimeLeft = 0;
    bool bBgm = false;        // the stage's music becomes nBgm
    int32_t nBgm = 0;
    bool bHp = false;         // the created hero's HP and SP
    int32_t nHp = 0;
    bool bSp = false;
    int32_t nSp = 0;
};

// Services the scene provides; every one has a harmless default, so a world
// runs alone in tests and tools.
class cStageServices {
public:
    virtual ~cStageServices() = default;
    // The stage takes over carried values: the play record's stored values go
    // into the hero start's record (and lives into the play record); what
    // concerns the stage and the hero comes back.
    virtual cCarriedIntoStage RestoreCarriedValues(cCharaData& heroStart) { return {}; }
    // The input of this frame after the hero's disabled flags and held
    // buttons were applied: the scene extends its histories and a recording.
    virtual void OnFrameInput(const cStageInput& input) {}
    // The wait loop (waiting messages, pictures and effects, game waits, the
    // extra-life notice): the stage stands still, drawn frozen, until `count`
    // frames have passed or (waitForKey) the confirm button is pressed. The
    // requests queued so far are played first, so a sound asked for before
    // the wait is heard as it starts. Kinds: eStageWaitKind. Without a scene
    // the wait is over at once.
    virtual void RunWait(int kind, bool waitForKey, int count, bool noDelay) {}
    // A close request reached the stage during a wait loop: commands that
    // show something do nothing from then on.
    virtual bool Closing() const { return false; }
    // Loads picture `number` of the picture database for drawing and gives
    // its size; false when it cannot be shown (the scene logs why).
    virtual bool PictureSize(int number, int& width, int& height) { return false; }
};

// What the wait loop waits for; a message's key wait ignores the button for
// its first frames and ends with the message sound.
enum eStageWaitKind { WAIT_GAME = 0, WAIT_MESSAGE = 1, WAIT_PICTURE = 2, WAIT_EFFECT = 3, WAIT_EXTRA_LIFE = 4 };

// How the drawing layer shows the screen tint: blending the frame (the
// Direct3D rules), blending the display palette (the DirectDraw rules at 8
// bits), or not at all (DirectDraw at 16 and 32 bits: a tint ends at once).
// The tint's timing differs slightly between them, so the simulation
// follows the rules the drawing uses.
enum class eTintRules { Blend, Palette, None };

struct cStageContext {
    const cDatabase* pDatabase = nullptr;
    const cSystemData* pSystemData = nullptr;
    cPlayData* pPlayData = nullptr;
    cStageData* pWorking = nullptr;           // the copy play may change
    const cStageData* pPristine = nullptr;    // the stage as read; restarts begin from it
    const cCommonPaletteData* pCommonPalette = nullptr;
    cStageServices* pServices = nullptr;      // null: the defaults
    eTintRules tintRules = eTintRules::Blend;
    // The effect databases' prepared states (null: the world prepares its own).
    const cStageEffectTables* pEffectTables = nullptr;
};

// One run of SetStage.
struct cSetStageOptions {
    bool bReload = false;      // the working copy starts again from the pristine stage
    bool bFirstEntry = true;   // entering the stage (not a restart after a miss)
    // The seed of this attempt: a replay's stored seed, or the one a
    // recording chose; none keeps the previous seed.
    std::optional<uint32_t> seed;
    // Direct-start test play: the play record starts as a new game (the
    // stage it plays and the music that plays stay).
    bool bResetPlayRecord = false;
    int nTestLives = 3;
    // Replay playback: the play record the replay carries. It becomes the
    // play record as the attempt starts, before anything of the set-up
    // reads it (carried values, music, the stage-start snapshot), so that
    // playback starts from the values the recording started from. The music
    // that plays now stays what the play record says plays.
    const cPlayData* pReplaySnapshot = nullptr;
    // A recording: receives the play record as the attempt starts (after the
    // test play's reset), the snapshot a replay of the attempt carries.
    cPlayData* pAttemptStart = nullptr;
};
