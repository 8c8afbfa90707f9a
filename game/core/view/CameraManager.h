#pragma once

#include "engine/animation/cameras/CameraBrain.h"
#include "game/core/entity/EntityBase.h"
#include "game/core/view/CameraReference.h"

namespace Tavo::Game {

/// Switches between the views, which are virtual cameras below it, by keeping only one of them active.
class CameraManager : public EntityBaseOf<CameraManager> {
public:
    /// The scene's main camera, unless another is authored.
    Ref<Engine::Camera> Camera;
    Ref<CameraBrain> Brain;
    /// The view that it starts with.
    CameraReference Default;
    CameraBlendStyle DefaultBlend = CameraBlendStyle::EaseInOut;
    float BlendDuration = 1;
    List<Shared<CameraData>> CameraList;

    std::string CurrentKey;
    Shared<CameraData> Current;

    /// Announces `GameEvent::SwitchCamera`. An unknown key does nothing, nor does the current one with the targets that
    /// it has already.
    void Switch(const std::string& key, Ref<Transform> follow, Ref<Transform> lookAt, CameraBlendStyle blend,
                float blendDuration);
    void Switch(const std::string& key, Ref<Transform> follow = nullptr, Ref<Transform> lookAt = nullptr) {
        Switch(key, follow, lookAt, DefaultBlend, BlendDuration);
    }
    void Switch(const std::string& key, CameraBlendStyle blend, float blendDuration) {
        Switch(key, nullptr, nullptr, blend, blendDuration);
    }
    void SwitchImmediately(const std::string& key, Ref<Transform> follow = nullptr, Ref<Transform> lookAt = nullptr) {
        Switch(key, follow, lookAt, CameraBlendStyle::Cut, 0);
    }

    /// The first such view, or null.
    Shared<CameraData> GetCamera(const std::string& key) const;
    Shared<CameraData> GetCamera(Ref<VirtualCamera> camera) const;

    void SetFollow(Ref<Transform> target) { Current->Camera->Follow = target; }
    void SetLookAt(Ref<Transform> target) { Current->Camera->LookAt = target; }

    /// For authoring: lists the virtual cameras below it, by their objects' names.
    void AutoCache();

    void OnCreated() override;

    static void Describe(TypeBuilder<CameraManager>& type);
};

}  // namespace Tavo::Game
