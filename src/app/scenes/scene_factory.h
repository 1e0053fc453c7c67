// Creates the scene object for a scene number; the scene receives the
// runtime it works on.
#pragma once

#include <memory>

#include "app/frame/scene.h"

std::unique_ptr<cScene> CreateScene(cRuntime& runtime, int sceneNumber);
