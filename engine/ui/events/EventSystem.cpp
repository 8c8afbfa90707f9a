/*
 * Turns the input of one frame into calls on components: first the keys for the selected object,
 * then the pointer. RaycastAll lists the graphics under a point from front to back, and Pointer
 * takes the first of them to work out hover, press, drag, release and scroll. Handlers run in the
 * middle of these steps and may change the selection or the event data, so the order of steps
 * matters throughout.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/platform/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasParts.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/graphics/Graphic.h"

namespace Tavo::inline Engine::EventSystem {

namespace {

constexpr float DragThresholdPixels = 10;

Ref<SceneObject> selected;

/// Adds the hits at and below the node, front first.
void Raycast(const Transform& node, Vector2 point, const Ref<Camera>& camera, bool isOutsideMask,
             List<RaycastResult>& hits) {
    // Each of these three tests drops the whole subtree, not just this node's graphic.
    if (!node.GetSceneObject()->ActiveSelf()) return;
    const CanvasParts parts(node);
    if (parts.Canvas && !parts.Canvas->Enabled()) return;
    if (parts.Group && parts.Group->Enabled() && !parts.Group->BlocksRaycasts) return;
    const auto covers = [&](const UIComponent& component) {
        return component.GetRectTransform()->ContainsScreenPoint(point, camera);
    };

    // A point outside a mask is passed down instead of ending the walk, because a graphic below
    // whose IsMasked is false can still be hit.
    const bool hidesChildren = isOutsideMask || (parts.Mask && parts.Mask->Enabled() && !covers(*parts.Mask));
    // Later children come first, and this node's own graphic after all of them, which gives the
    // front-first order.
    for (int index = node.ChildCount(); index-- > 0;)
        Raycast(*node.GetChild(index), point, camera, hidesChildren, hits);

    const Graphic* const graphic = parts.Graphic;
    if (graphic && graphic->Enabled() && graphic->RaycastTarget && !(isOutsideMask && graphic->IsMasked()) &&
        covers(*graphic))
        hits.Add({node.GetSceneObject(), camera});
}

// Keeps the state of the pointer between frames. Handlers get _data itself by reference, so what
// they change in it stays for the later steps.
class Pointer {
public:
    void Process() {
        // Must come before Position is overwritten, since it still needs the previous one.
        _data.Delta = Input::PointerPosition() - _data.Position;
        _data.Position = Input::PointerPosition();
        _data.ScrollDelta = Input::ScrollDelta();
        const bool hasMoved = _data.Delta != Vector2();
        const bool hasScrolled = _data.ScrollDelta != Vector2();
        // An idle frame skips the raycast, so hover is worked out again only on movement,
        // scrolling, a press or a release.
        if (!hasMoved && !hasScrolled && !Input::WasPointerPressed() && !Input::WasPointerReleased()) return;

        const List<RaycastResult> hits = RaycastAll(_data.Position);
        _data.CurrentRaycast = hits.IsEmpty() ? RaycastResult() : hits.Front();
        Hover();
        // Movement in the frame of a press is not a drag. The release comes last, so a press and
        // release within one frame still make a click, and a final movement reaches the drag
        // before it ends.
        if (Input::WasPointerPressed())
            Press();
        else if (hasMoved)
            Drag();
        if (Input::WasPointerReleased()) Release();
        if (hasScrolled) Execute(Nearest<IScrollHandler>(), _data, &IScrollHandler::OnScroll);
    }

private:
    template <class THandler>
    Ref<SceneObject> Nearest() const {
        return FindHandler<THandler>(_data.CurrentRaycast.Target);
    }

    void Hover() {
        List<Ref<SceneObject>> hovered;
        if (const auto target = _data.CurrentRaycast.Target)
            for (Ref<Transform> at = target->GetTransform(); at; at = at->Parent()) hovered.Add(at->GetSceneObject());
        // The new chain, from the hit object up to its root, is stored before any handler runs.
        // Objects in both chains hear nothing: going from child B to child C of the same parent
        // sends an exit to B and an enter to C, and none to the parent.
        const List<Ref<SceneObject>> before = std::exchange(_hovered, hovered);
        for (const Ref<SceneObject>& object : before)
            if (!hovered.Contains(object)) Execute(object, _data, &IPointerExitHandler::OnPointerExit);
        for (const Ref<SceneObject>& object : hovered)
            if (!before.Contains(object)) Execute(object, _data, &IPointerEnterHandler::OnPointerEnter);
    }

    void Press() {
        _data.Delta = {};
        _data.PressPosition = _data.Position;
        _data.PressRaycast = _data.CurrentRaycast;
        _data.Dragging = false;
        _data.UseDragThreshold = true;
        // A press elsewhere, or on nothing, clears the selection. The pressed object is not
        // selected here.
        if (Nearest<ISelectHandler>() != Selected()) SetSelected(nullptr);

        _clickTarget = Nearest<IPointerClickHandler>();
        const auto pressed = Nearest<IPointerDownHandler>();
        // An object that handles only clicks still counts as pressed, so Release has a target for
        // pointer-up.
        _data.PointerPress = pressed ? pressed : _clickTarget;
        Execute(pressed, _data, &IPointerDownHandler::OnPointerDown);
        _data.PointerDrag = Nearest<IDragHandler>();
        // Runs after UseDragThreshold was set back to true, so a handler that clears it does so
        // for this press alone.
        Execute(_data.PointerDrag, _data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }

    void Drag() {
        if (!_data.PointerDrag) return;
        if (!_data.Dragging) {
            // Measured straight from the press, not along the path. After a press at (100, 100),
            // the point (106, 106) is about 8.5 pixels away and starts nothing, while (108, 108)
            // is about 11.3 away and does.
            if (_data.UseDragThreshold && Vector2::Distance(_data.Position, _data.PressPosition) < DragThresholdPixels)
                return;
            _data.Dragging = true;
            Execute(_data.PointerDrag, _data, &IBeginDragHandler::OnBeginDrag);
            // When another object takes the drag, the pressed one gets its pointer-up now, and
            // clearing both references keeps Release from sending it a second one or a click.
            if (_data.PointerPress != _data.PointerDrag) {
                Execute(_data.PointerPress, _data, &IPointerUpHandler::OnPointerUp);
                _data.PointerPress = _clickTarget = nullptr;
            }
        }
        Execute(_data.PointerDrag, _data, &IDragHandler::OnDrag);
    }

    void Release() {
        Execute(_data.PointerPress, _data, &IPointerUpHandler::OnPointerUp);
        // _clickTarget is from the press and Nearest looks under the pointer now, so leaving the
        // object before the release gives no click.
        if (_clickTarget && _clickTarget == Nearest<IPointerClickHandler>())
            Execute(_clickTarget, _data, &IPointerClickHandler::OnPointerClick);
        else if (_data.Dragging)
            Execute(Nearest<IDropHandler>(), _data, &IDropHandler::OnDrop);
        if (_data.Dragging) Execute(_data.PointerDrag, _data, &IEndDragHandler::OnEndDrag);
        // Cleared only after the handlers have run, so they can still read these. A null
        // PointerDrag makes Drag do nothing until the next press.
        _data.PointerPress = _data.PointerDrag = _clickTarget = nullptr;
        _data.Dragging = false;
    }

    PointerEventData _data;
    Ref<SceneObject> _clickTarget;
    List<Ref<SceneObject>> _hovered;
};

Vector2 DirectionOf(KeyCode key) {
    switch (key) {
        case KeyCode::Left: return Vector2::Left();
        case KeyCode::Right: return Vector2::Right();
        case KeyCode::Up: return Vector2::Up();
        case KeyCode::Down: return Vector2::Down();
        default: return {};
    }
}

void ProcessKeys() {
    if (!selected) return;
    BaseEventData update;
    Execute(selected, update, &IUpdateSelectedHandler::OnUpdateSelected);
    for (const Keystroke& stroke : Input::Keystrokes()) {
        AxisEventData move;
        // Keys other than the arrows give a zero vector and are passed over. The selection is read
        // anew for each stroke, so a handler that moves it sends the next stroke to the new
        // object.
        move.MoveVector = DirectionOf(stroke.Key);
        if (move.MoveVector != Vector2()) Execute(selected, move, &IMoveHandler::OnMove);
    }
}

}  // namespace

List<RaycastResult> RaycastAll(Vector2 screenPoint) {
    List<RaycastResult> hits;
    for (List<Ref<Canvas>> canvases = Canvas::Roots(); !canvases.IsEmpty();) {
        const Ref<Canvas> canvas = canvases.PopBack();
        const Ref<Camera> camera = canvas->EventCamera();
        // A canvas with neither a camera nor the overlay mode cannot place the point and is
        // skipped.
        if (camera || canvas->IsOverlay()) Raycast(*canvas->GetTransform(), screenPoint, camera, false, hits);
    }
    return hits;
}

Ref<SceneObject> Selected() { return selected ? selected : nullptr; }

void SetSelected(Ref<SceneObject> object) {
    if (object == selected) return;
    BaseEventData data;
    // The selection changes before OnDeselect runs, so that handler already sees the new one. If
    // it selects something else in turn, the test below fails and `object` gets no OnSelect.
    Execute(std::exchange(selected, object), data, &IDeselectHandler::OnDeselect);
    if (object == selected) Execute(object, data, &ISelectHandler::OnSelect);
}

void ProcessInput() {
    static Pointer pointer;
    ProcessKeys();
    pointer.Process();
}

}  // namespace Tavo::inline Engine::EventSystem
