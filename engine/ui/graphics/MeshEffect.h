#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Tavo::inline Engine {

/// Changes the mesh of its object's graphic each time that is made. Effects run in the order of their components.
class MeshEffect : public UIComponent {
public:
    virtual void ModifyMesh(VertexBuilder& mesh) = 0;

    /// Null when the object has none.
    Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }
    /// Has the graphic made again.
    void SetVerticesDirty();

    void OnEnabled() override { SetVerticesDirty(); }
    void OnDisabled() override { SetVerticesDirty(); }

    static void Describe(TypeBuilder<MeshEffect>& type);

protected:
    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (Assign(field, value)) SetVerticesDirty();
    }
};

}  // namespace Tavo::inline Engine
