#pragma once

#include <string>

#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {
class VirtualCamera;
}

namespace Tavo::Game {

/// One view of the camera manager.
class CameraData : public Object {
public:
    std::string Key;
    Ref<VirtualCamera> Camera;

    static void Describe(TypeBuilder<CameraData>& type);
};

/// Names a view by its key in authored data, and stands in for the key, the view or its camera.
class CameraReference {
public:
    std::string Camera;

    CameraReference() = default;
    CameraReference(std::string key) : Camera(std::move(key)) {}
    CameraReference(const Shared<Game::CameraData>& data) : Camera(data->Key) {}

    // Null for a key that no view has.
    Shared<Game::CameraData> CameraData() const;
    Ref<Engine::VirtualCamera> VirtualCamera() const;

    operator const std::string&() const { return Camera; }
    operator Shared<Game::CameraData>() const { return CameraData(); }
    operator Ref<Engine::VirtualCamera>() const { return VirtualCamera(); }

    static void Describe(TypeBuilder<CameraReference>& type);
};

}  // namespace Tavo::Game
