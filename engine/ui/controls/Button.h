/*
 * Adds a click event to what Selectable does, and sets a pressed scale of 0.94 in place of
 * Selectable's own.
 */
#pragma once

#include "engine/scene/events/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Tavo::inline Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    AuthoredEvent<> OnClick;

    Button() { PressedScale = 0.94f; }

    void OnPointerClick(PointerEventData& data) override;

    static void Describe(TypeBuilder<Button>& type);
};

}  // namespace Tavo::inline Engine
