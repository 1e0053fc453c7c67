// What the frame cycle and the scenes ask of the layers below them each frame:
// input, fades, the frame-rate text and presentation.
#pragma once

struct cRuntime;

// Reads player 1's input for this frame (fixed or configured mapping).
void FrameReadInput(cRuntime& rt);
// DirectDraw rules only: restores lost surfaces; false when that fails.
bool FrameCheckSurfaces();
// Draws "FPS%2d(%2d)" in the form "ShowFps" asks for.
void FrameDrawFps(cRuntime& rt, int showFps, int framesPerSecond, int averageMs);
// Brings the drawing layer up from the environment settings when start-up
// has not done so yet; false when it cannot start.
bool FrameEnsureDrawingLayer(cRuntime& rt);
// Shows the back buffer.
void FramePresent(cRuntime& rt);
// Menu scenes, every frame: key repeat on the directions and one-shot buttons.
void SceneInputPrologue(cRuntime& rt, int oneShotMask);
// One step of the screen fade at the scene manager's fade speed; true when
// it has finished.
bool SceneFadeIn(cRuntime& rt);
bool SceneFadeOut(cRuntime& rt);
