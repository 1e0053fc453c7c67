// The script context: who runs the command that a handler executes. Flow
// handlers, conditions and code get it from their caller; nothing reaches
// for a process-wide "current character".
#pragma once

class cStageWorld;
class cChara;
class cFlow;
class cCommand;
class cGameRandom;

struct cScriptContext {
    cStageWorld& world;
    cChara& chara;           // "自分": the character that runs the command
    cFlow* flow = nullptr;   // "このフロー": null for item commands
    cCommand* command = nullptr;
    cGameRandom& random;     // the stage's generator
    // Set by a handler when its kind acts (a jump starts, a turn happens):
    // the runner then plays the command's sound.
    int bActed = 0;
    int bActedAnywhere = 0;  // the sound plays even when the character is off screen
    // "メッセージ" outside a flow (an item's commands): the message before
    // it was shown, so this one opens at once and silently. The item runner
    // clears it before an item's commands and keeps one context for them;
    // every message sets it.
    int bMessageHeld = 0;

    cScriptContext(cStageWorld& w, cChara& c, cFlow* f, cGameRandom& r) : world(w), chara(c), flow(f), random(r) {}
    void Acted(bool evenOffScreen = false) {
        bActed = 1;
        if (evenOffScreen) bActedAnywhere = 1;
    }
};
