// stage: the deterministic, headless simulation of a running stage (world, map and camera, characters,
// physics and collision, frame schedules, animation and effect state); it draws nothing and plays nothing.
//
// cStageWorld is the model of the stage scene. The scene owns one, calls
// SetStage and StageFrame, reads the model to draw, and plays the requests
// each frame leaves. One table (substep_order.cpp) gives the order of a
// sub-step; later work fills the entries marked there (shots, hits, item
// pick-ups, goal checks). Character events go through FireTrigger
// (chara/triggers.h), which starts the characters' flows (flow/).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "stage/anim/effects.h"
#include "stage/anim/frame_schedule.h"
#include "stage/chara/chara.h"
#include "stage/combat/contacts.h"
#include "stage/conditions/conditions.h"
#include "stage/conditions/key_runs.h"
#include "stage/items/stage_item.h"
#include "stage/map/background_model.h"
#include "stage/map/block_grid.h"
#include "stage/map/scroll_axis.h"
#include "stage/physics/physics_constants.h"
#include "stage/presentation/presentation.h"
#include "stage/shots/shot_list.h"
#include "stage/world/bad_input_log.h"
#include "stage/world/chara_list.h"
#include "stage/world/stage_context.h"
#include "stage/world/stage_input.h"
#include "stage/world/stage_requests.h"

constexpr int CHARA_GROUPS = 8;
constexpr int ACTIVATION_MARKS = 60;
constexpr int MAX_TIME_LEFT = 999;
constexpr int MAX_CLEAR_TIME = 599999;
constexpr int STAGE_VARIABLES = 255;

enum eEndRequest { END_NONE = 0, END_CLEAR = 1, END_HERO_DEATH = 2 };

// What a play frame ended with.
enum class eFrameResult { Playing, StageClear };

class cStageWorld {
public:
    explicit cStageWorld(const cStageContext& context);
    cStageWorld(const cStageWorld&) = delete;
    cStageWorld& operator=(const cStageWorld&) = delete;

    // ---- the scene's calls ----
    // Sets the stage up for an attempt. False when it cannot be played
    // (m_strSetUpError holds the message the scene shows).
    bool SetStage(const cSetStageOptions& options);
    // One play frame: input, play time, the time limit and SUBSTEPS sub-steps,
    // then the frame's animation and effect steps.
    eFrameResult StageFrame(const cStageInput& raw);
    // Resuming from the pause menu: buttons still held stay away from the hero.
    void HoldBackButtons() { m_bHoldBackButtons = 1; }
    // The hero is dead and its death animation has ended.
    bool HeroDeathOver() const;
    bool HeroDead() const { return !m_vHero.empty() && m_vHero[0].m_bRemoved; }
    cStageRequests& Requests() { return m_requests; }

    // ---- commands of later work ----
    // The summon path: creates characters of `record` at world position
    // (x, y) of the drawing cell (chain offsets added); lifetime in tenths of
    // a second (0: unlimited). Returns the number created.
    int SummonChara(const cCharaData& record, double x, double y, int lifetimeTenths);
    // Block summon: mode 0 place, 1 erase, 2 toggle once. 1 when the grid changed.
    int SummonBlock(double x, double y, int mode, bool protectHero, bool protectCharas, const cBlockData& block);
    // Starts a jump `hbl` half-blocks high; 1 when started.
    int StartJump(cChara& c, double hbl);
    // Kills a character (computer characters: removed, or kept for their
    // death animation); the hero only marks itself dead. 1 when its death
    // cleared the stage (its death flows or its carried item did): then it
    // is left as it is.
    int KillChara(cChara& c);
    int KillHero(const char* trace);
    // Takes a character out of every list and clears every link to it.
    void RemoveChara(cStageChara& c);
    // Changes a character's flying setting (body size and grace counter follow).
    void ChangeFlying(cChara& c, int setting);
    // Base animation set (number past the database: no base animation).
    void SetAnimeSet(cChara& c, int set, bool force);
    // A character effect from the database (0 ends the running one).
    void StartCharaEffect(cChara& c, int entry, int mode, bool repeat);
    // Sets an axis' auto-scroll speed (tenths of a dot per frame; 0 stops it).
    void SetAutoScrollSpeed(int axis, int speed);
    // The stage's screen effect from the database (0 ends the running one).
    void StartScreenEffect(int entry, int mode, bool repeat);
    // The prepared effect states the slots start from.
    const cStageEffectTables& EffectTables() const { return m_ctx.pEffectTables ? *m_ctx.pEffectTables : m_ownEffectTables; }

    // ---- queries ----
    cHero* Hero() { return m_vHero.empty() ? nullptr : &m_vHero[0]; }
    const cHero* Hero() const { return m_vHero.empty() ? nullptr : &m_vHero[0]; }
    cChara* FindSerial(int serial);
    // The item (placed, summoned or carried) with this serial, or null.
    cStageItem* FindItem(int serial);
    // The hero's body overlaps the 640 x 480 view now.
    bool HeroOnScreen() const;
    const cPhysics& Physics() const { return m_physics; }
    const cStageContext& Context() const { return m_ctx; }
    cGameRandom& Random() { return m_random; }
    int StageScore() const;

    // ---- the whole simulation state, for the hash and for tests ----
    template <class V>
    void VisitState(V& v);
    uint64_t StateHash();

    // ==== state ====
    cStageContext m_ctx;
    cStageServices m_defaultServices;
    cPhysics m_physics;
    cScrollAxis m_axis[2];
    cBlockGrid m_grid;
    cBackgroundModel m_backs;
    std::vector<cHero> m_vHero;                       // one hero
    cCharaList m_charas;
    std::vector<cChara*> m_avGroups[CHARA_GROUPS];    // hero and characters by group
    std::vector<cStageChara*> m_vPlatforms;           // the block characters, in list order (an index of the list)
    std::vector<cStageItem> m_vItems;                 // the item list (and carried items), serials rising
    cShotList m_shots;                                // shots and sword strokes, with their group lists
    std::vector<cRunningEffect> m_vEffects;
    cScreenEffectSlot m_screenEffect;
    cStagePresentation m_present;      // tint, messages, signs, pictures, HUD counters
    int m_nCharaSerial = 0;
    int m_nItemSerial = 0;
    int m_nShotSerial = 0;
    std::vector<uint8_t> m_vActivation = std::vector<uint8_t>(ACTIVATION_MARKS, 0);
    int m_nEndRequest = END_NONE;
    // The part of a multi-part stage that a clear leads to: the sub-stage + 1,
    // a given number, or 0 for a finished world (0 when no command set it).
    int m_nNextPart = 0;
    int m_nTimeLeft = MAX_TIME_LEFT;
    int m_bNoTimeLimit = 1;
    int m_nTimeCounter = 0;       // frames towards the next second
    int m_nPlayFrames = 0;
    int m_nClearTime = 0;         // 1/100 s
    int m_nSubStep = 0;           // 1-based while a sub-step runs, else 0
    long long m_nSubStepsRun = 0;
    std::vector<int> m_vShotCheck;
    int m_bPendingHpCheck = 0;
    int m_bRemoveCharas = 0, m_bRemoveBlockCharas = 0, m_bRemoveItems = 0;
    uint32_t m_nSeed = 0;
    cGameRandom m_random;
    std::vector<int32_t> m_vStageVars = std::vector<int32_t>(STAGE_VARIABLES, 0);
    int32_t m_anScrollSet[2] = {0, 0};  // the auto-scroll speeds last set (tenths of a dot per frame)
    cKeyRunHistory m_keyRuns;           // player 1's key runs, as the hero gets the input
    std::vector<int32_t> m_vToggled;   // cells toggled by block summons in this attempt
    cStageInput m_input;               // this frame's input, as the hero gets it
    int m_bHoldBackButtons = 0;
    uint16_t m_wHeldButtons = 0;
    int m_bFrameEnded = 0;             // the hero's death by time ended the frame early
    std::string m_strSetUpError;

    // Tables built from the databases (read-only during play).
    cScheduleTable m_animeTable;
    cScheduleTable m_effectTable;
    std::vector<cScheduleTable> m_vAnimeSetTables;
    cStageEffectTables m_ownEffectTables;   // when the context brings none

    cStageRequests m_requests;
    cBadInputLog m_badInput;
    cStageConditionJudge m_judge{*this};
    cConditionJudge* m_pJudge = &m_judge;
    // The script context's current character while flows are fired or
    // stepped (null otherwise), and how deep flow runs are nested; both are
    // back to null and 0 whenever a sub-step ends.
    cChara* m_pScriptChara = nullptr;
    int m_nFlowDepth = 0;
    int m_nItemDepth = 0;              // item runs nested inside each other (0 between sub-steps)
    cContactScratch m_contacts;        // work lists of the contact checks (not state)

    // ---- parts of the frame (substep_order.cpp lists them in order) ----
    bool RunSubStep();
    void VisibilityPass();
    void CountDownLifetimes();
    void StartSubStepTimers();
    void AutoScroll();
    // Each false when a death cleared the stage.
    bool MoveBlockCharas();
    bool MoveHero();
    bool MoveCharas();
    void OffScreenRemoval();
    bool GoalChecks();
    // Items taken or timed out and shots that ended leave their lists.
    void CompactLists();
    void AdvanceFrameAnimations();
    cStageServices& Services() { return m_ctx.pServices ? *m_ctx.pServices : m_defaultServices; }

    // Set-up helpers.
    void BuildTables();
    void ResetLists();
    // The play record as the attempt starts: a replay's, or a test play's new game.
    void StartPlayRecord(const cSetStageOptions& o);
    bool CreateHero(int heroStart, const cCarriedIntoStage& carried);
    void CreatePlacedCharacters();
    int CreateFromRecord(const cCharaData& record, double cellX, double cellY, bool placed, int lifetime);
    void InitFromRecord(cChara& c, const cCharaData& r);
    void ApplyBody(cChara& c);
    void EnterGroup(cStageChara& c);
    void UnlinkSerial(int serial);
};

#include "stage/world/stage_world_visit.h"
