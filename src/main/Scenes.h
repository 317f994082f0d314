#pragma once

#include <memory>

#include "main/Platform.h"

// Owns the screens of one scene and connects them.
class Scene {
 public:
  virtual ~Scene() = default;
};

std::unique_ptr<Scene> MakeAppScene();
std::unique_ptr<Scene> MakeAuthScene(const Platform& platform);
std::unique_ptr<Scene> MakeHomeScene(const Platform& platform);
