/*
 * Resolves a stored key to its view, or to that view's camera, through the CameraManager instance.
 * The lookup is repeated on each call, so a reference follows changes to the list but needs the
 * manager to exist.
 */
#include "game/core/view/CameraReference.h"

#include "game/core/view/CameraManager.h"

namespace Tavo::Game {

void CameraData::Describe(TypeBuilder<CameraData>& type) {
    type.Field("Key", &CameraData::Key).Field("Camera", &CameraData::Camera);
}

Shared<CameraData> CameraReference::CameraData() const { return CameraManager::Ins()->GetCamera(Camera); }

Ref<VirtualCamera> CameraReference::VirtualCamera() const {
    const Shared<Game::CameraData> data = CameraData();
    return data ? data->Camera : nullptr;
}

void CameraReference::Describe(TypeBuilder<CameraReference>& type) { type.Field("Camera", &CameraReference::Camera); }

}  // namespace Tavo::Game
