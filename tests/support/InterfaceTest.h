#pragma once

#include "engine/platform/input/KeyCode.h"
#include "engine/ui/canvas/Canvas.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Testing {

/// An engine test with a user at the pointer and the keys. Each action runs the frames that it needs.
class InterfaceTest : public EngineTest {
protected:
    /// A new overlay canvas, whose units are the screen's pixels.
    static Ref<Transform> SpawnCanvas() { return Spawn<Canvas>("Canvas")->GetTransform(); }

    /// A new object with a T on it, which covers `area`, measured from its parent's bottom left.
    template <class T>
    static Ref<T> SpawnAt(Ref<Transform> parent, const Rect& area, std::string name = "Object") {
        const auto rect = Spawn<RectTransform>(std::move(name), parent);
        rect->SetAnchorMin({});
        rect->SetAnchorMax({});
        rect->SetOffsets(area.Min(), area.Max());
        if constexpr (std::is_same_v<T, RectTransform>)
            return rect;
        else
            return rect->GetSceneObject()->AddComponent<T>();
    }

    /// The centre of an interface object on the screen.
    static Vector2 CentreOf(Ref<SceneNode> node);

    // Points are in pixels from the screen's bottom left.
    void MoveTo(Vector2 point);
    void Press(Vector2 point);
    void Release();
    void Click(Vector2 point);
    void Click(Ref<SceneNode> node) { Click(CentreOf(node)); }
    /// Presses, moves in even steps and releases.
    void Drag(Vector2 from, Vector2 to, int steps = 10);

    void TapKey(KeyCode key);
    void TypeText(std::string text);
};

}  // namespace Tavo::Testing
