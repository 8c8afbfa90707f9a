#pragma once

#include "engine/ui/UIComponent.h"

namespace Tavo::inline Engine {

/// Fades or disables everything at and below its object.
class CanvasGroup : public UIComponent {
public:
    bool Interactable = true;
    bool BlocksRaycasts = true;  ///< Without it the pointer passes through.

    float Alpha() const { return _alpha; }
    /// Clamped from 0 to 1.
    void SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

    /// Whether no enabled group at or above the node forbids it.
    static bool AllowsInteraction(const SceneNode& node);

    static void Describe(TypeBuilder<CanvasGroup>& type);

private:
    float _alpha = 1;
};

}  // namespace Tavo::inline Engine
