// An entity's place in the hierarchy, before the cameras and under the pointer.

#include "engine/navigation/NavMeshAgent.h"
#include "engine/platform/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/extension/physics/NavMeshAgentExtension.h"
#include "framework/extension/rendering/RendererExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/extension/scene/TransformExtension.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "framework/runtime/ui/UIEventPass.h"
#include "game/core/entity/EntityBase.h"
#include "game/core/level/Level.h"
#include "game/core/view/CameraManager.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

// Does nothing while the entity is inactive in the hierarchy, so a caller can't count on the new
// parent then.
void EntityBase::SetParent(Ref<Transform> parent) {
    if (GetSceneObject()->ActiveInHierarchy()) Trans->SetParent(parent);
}

void EntityBase::SetParentToLevel() { SetParent(CurrentLevel()->Trans); }

// Looks first among the children made here earlier, then in the hierarchy, and makes an object
// only when both fail. Repeated calls with one name therefore share one child: `Level` gathers its
// spawned players under "Player" this way.
Ref<Transform> EntityBase::GetChildTrans(const std::string& name) {
    if (const Ref<Transform>* made = _childTransDic.Find(name)) return *made;
    if (const Ref<Transform> found = Trans->Find(name)) return found;

    const Ref<Transform> child = SceneObject::Create(name)->GetTransform();
    child->SetParent(Trans);
    return _childTransDic.Add(name, child);
}

Ref<Engine::Camera> EntityBase::MainCamera() { return Camera()->Camera; }

Ref<Engine::Camera> EntityBase::UICamera() { return UI()->Camera; }

void EntityBase::CameraFollowThis() { Camera()->SetFollow(Trans); }

void EntityBase::CameraLookAtThis() { Camera()->SetLookAt(Trans); }

void EntityBase::CameraFollowAndLookAtThis() {
    CameraFollowThis();
    CameraLookAtThis();
}

bool EntityBase::IsInView() const { return Extension::IsInView(Trans, MainCamera()); }

// False without a renderer. `IsInView` goes by the transform instead, and needs none.
bool EntityBase::IsVisibleInMainCamera() const { return Renderer && Extension::IsVisible(Renderer, MainCamera()); }

// Goes from world to screen through the main camera, then from screen to the interface's rectangle
// through the interface's own camera. If the second step yields no point, the result is a default
// vector, which a caller can't tell from a real point there.
Vector3 EntityBase::WorldToUIAnchoredPosition(Vector3 world) {
    const Vector2 screen = MainCamera()->WorldToScreenPoint(world).XY();
    return Vector3(UI()->Rect->ScreenToLocalPoint(screen, UICamera()).value_or(Vector2()));
}

// Takes the same two steps, but ends in world space and not in that of the rectangle.
Vector3 EntityBase::WorldToUIPosition(Vector3 world) {
    const Vector2 screen = MainCamera()->WorldToScreenPoint(world).XY();
    return UI()->Rect->ScreenToWorldPoint(screen, UICamera()).value_or(Vector3());
}

Vector3 EntityBase::UIToWorldPosition(float deepZ) const {
    // An interface without a camera lies on the screen, in pixels.
    const Ref<Engine::Camera> camera = UICamera();
    // The sign is turned here: a `deepZ` of -10 arrives as a `cameraZ` of 10.
    return MouseToWorldPosition(camera ? camera->WorldToScreenPoint(Position()) : Position(), -deepZ);
}

Vector3 EntityBase::MouseToWorldPosition(Vector3 screen, float cameraZ) {
    // Only X and Y of the screen point count; its own Z is dropped in favour of `cameraZ`.
    return MainCamera()->ScreenToWorldPoint({screen.X, screen.Y, cameraZ});
}

Vector3 EntityBase::MouseToWorldPosition(float cameraZ) {
    return MouseToWorldPosition(Vector3(Input::PointerPosition()), cameraZ);
}

Ref<UI::UIEventListener> EntityBase::UIListener() {
    if (!_uiEventListener) _uiEventListener = Tavo::UI::UIEventListener::Get(GetSceneObject());
    return _uiEventListener;
}

Ref<UI::UIEventPass> EntityBase::UIEventPass() {
    if (!_uiEventPass) _uiEventPass = Tavo::UI::UIEventPass::Get(GetSceneObject());
    return _uiEventPass;
}

bool EntityBase::IsPointerOverUiObject() { return !EventSystem::RaycastAll(Input::PointerPosition()).IsEmpty(); }

bool EntityBase::IsNavMeshMoving() const { return NavMeshAgent && !NavMeshAgent->IsStopped; }

// Without an agent nothing moves, and `onDone` is not called.
void EntityBase::NavMoveTo(Vector3 position, float speed, float stopDistance, Action onDone) {
    if (!NavMeshAgent) return;
    NavMeshAgent->Speed = speed;
    NavMeshAgent->StoppingDistance = stopDistance;
    NavMeshAgent->SetDestination(position);
    // Set up after `SetDestination`, so that the arrival check concerns the new destination.
    if (onDone) Extension::ExecuteWhen(this, onDone, [this] { return Extension::IsArrive(NavMeshAgent); });
}

// The cache is static, so all entities share one block for each pair of renderer and material
// index. The first request builds it from what the renderer holds; later ones return the same
// object without reading the renderer again. Nothing here applies the block to the renderer.
Shared<MaterialPropertyBlock> EntityBase::GetMaterialPropertyBlock(Ref<Engine::Renderer> renderer, int materialIndex) {
    static std::map<std::pair<ObjectId, int>, Shared<MaterialPropertyBlock>> cache;
    Shared<MaterialPropertyBlock>& block = cache[{renderer.Identity(), materialIndex}];
    if (!block) block = MakeShared<MaterialPropertyBlock>(renderer->GetPropertyBlock(materialIndex));
    return block;
}

}  // namespace Tavo::Game
