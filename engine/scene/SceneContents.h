#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneNode.h"

namespace Tavo::inline Engine {

/// Everything that the scene owns, templates included. Private to engine/scene; the way in is Scene.h.
struct SceneContents {
    static SceneContents& Get();

    std::unordered_map<ObjectId, std::unique_ptr<SceneObject>> Objects;
    std::vector<Transform*> Roots;
    /// To be destroyed at the frame's end.
    std::vector<Ref<SceneNode>> Doomed;
    /// Destroyed, but kept in memory until the frame's end, since their code may still be running.
    std::vector<std::unique_ptr<SceneNode>> Remains;
};

}  // namespace Tavo::inline Engine
