// Creates the scene object for a scene number.
#pragma once

#include <memory>

#include "app/frame/scene.h"

std::unique_ptr<cScene> CreateScene(int sceneNumber);
