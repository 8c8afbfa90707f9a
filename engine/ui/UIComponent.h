#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Tavo::inline Engine {

/// The base of the interface's components. Whoever overrides one of its steps calls the base's.
class UIComponent : public Component {
public:
    /// A plain transform is turned into one.
    Ref<RectTransform> GetRectTransform() const;

    void OnCreated() override;

    static void Describe(TypeBuilder<UIComponent>& type);

protected:
    /// Stores the value, and tells whether that was a change.
    template <class T>
    static bool Assign(T& field, std::type_identity_t<T> value) {
        if (field == value) return false;
        field = std::move(value);
        return true;
    }

    /// False in a template, and while the authored values are still being filled in.
    bool IsInScene() const { return !GetSceneObject()->IsTemplate(); }
};

}  // namespace Tavo::inline Engine
