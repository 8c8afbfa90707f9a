/*
 * Polls the pointer once a frame and takes one scene item through its drag. A press casts a ray
 * from the main camera and picks up the item it finds, later frames begin and continue the drag,
 * and a release drops it. DragItem and IsMouseButtonDown carry the drag from frame to frame, and
 * Instance is shared by all callers of Ins.
 */
#include "framework/addons/dragdrop/DragEventHandler.h"

#include "engine/platform/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/frame/Application.h"
#include "framework/addons/dragdrop/DragDropUtil.h"
#include "framework/addons/dragdrop/DragItem.h"

namespace Tavo::DragDrop {

Ref<DragEventHandler> DragEventHandler::Ins() {
    // Teardown clears Instance, so without this test a late call would create a new handler while
    // the run is ending.
    if (Application::IsPlaying() && ApplicationIsQuitting) return nullptr;
    if (Instance) return Instance;
    Instance = Scene::FindOfType<DragEventHandler>();
    if (Instance) return Instance;
    const auto object =
        SceneObject::Create(Application::IsPlaying() ? "DragEventHandler" : "DragEventHandler (Editor)");
    if (Application::IsPlaying()) object->KeepAcrossScenes();
    return Instance = object->AddComponent<DragEventHandler>();
}

void DragEventHandler::OnTeardown() {
    // A second handler going away must neither clear the shared one nor mark the run as ending.
    if (Instance != this) return;
    if (Application::IsPlaying()) ApplicationIsQuitting = true;
    Instance = nullptr;
}

void DragEventHandler::UpdateImpl() {
    if (Input::WasPointerPressed()) {
        if (IsMouseButtonDown) return;
        IsMouseButtonDown = true;
        const Ref<DragDrop::DragItem> hit = RayCheck();
        // An item can still be held here, since OnEnabled resets the button flag but not DragItem.
        // It is let go before the new one takes its place.
        if (DragItem) LetGo();
        DragItem = hit;
        if (hit) {
            MouseStartPosition = Input::PointerPosition();
            // The pickup records the plane that the pointer is projected onto, so the position comes after it.
            hit->Pickup();
            hit->DragBeginPosition = hit->GetCurrentPosition();
        }
    }
    if (Input::WasPointerReleased()) {
        if (!IsMouseButtonDown) return;
        IsMouseButtonDown = false;
        if (DragItem) LetGo();
        DragItem = nullptr;
    }
    if (!IsMouseButtonDown || !DragItem) return;
    if (DragItem->ItemState != DragItemState::Drag) {
        // Squared distances are compared, and the limit is the square of about 0.00001, so almost
        // any movement begins the drag. OnDrag follows from the next frame on.
        if ((Input::PointerPosition() - MouseStartPosition).SqrMagnitude() >= 9.9999994e-11f) DragItem->DragBegin();
    } else {
        DragItem->OnDrag();
    }
}

void DragEventHandler::LetGo() {
    // An item that never moved is still in Pickup, and Drop then runs DragEnd itself, so the
    // DragEnd below finds another state and does nothing. For a dragged item Drop only raises its
    // event, and the DragEnd below settles where it goes.
    DragItem->DragEndPosition = DragItem->GetCurrentPosition();
    DragItem->Drop();
    DragItem->DragEndPosition = DragItem->GetCurrentPosition();
    DragItem->DragEnd();
}

LayerMask DragEventHandler::GetDragItemLayer() {
    // The mask is kept after the first call; resetting DragItemLayer makes the next press gather
    // the layers again.
    if (DragItemLayer) return *DragItemLayer;
    int bits = 0;
    for (const auto& [key, group] : Ostrel::GroupDataDic)
        for (const Ref<DragItemBase>& item : group->ItemList)
            if (const auto sceneItem = item.As<DragDrop::DragItem>())
                bits |= LayerMask::Of(sceneItem->GetSceneObject()->Layer());
    return *(DragItemLayer = LayerMask(bits));
}

Ref<DragItem> DragEventHandler::RayCheck() {
    const Ray ray = Ostrel::GetMainCamera()->ScreenPointToRay(Input::PointerPosition());
    // Colliders that belong to no DragItem are passed over, so an item behind one can still be
    // picked within the 1000 units.
    return DragDropUtil::Raycast<DragDrop::DragItem>(ray.Origin, ray.Direction, 1000, GetDragItemLayer()).first;
}

void DragEventHandler::Describe(TypeBuilder<DragEventHandler>& type) { type.Base<Script>(); }

}  // namespace Tavo::DragDrop
