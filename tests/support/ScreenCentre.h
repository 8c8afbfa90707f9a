#pragma once

#include "engine/ui/Interface.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"

namespace Tavo::Testing {

/// The centre of an interface object as it is laid out now, in pixels from the screen's bottom left.
inline Vector2 ScreenCentreOf(Ref<SceneNode> node) {
    Interface::Update();
    const auto rect = node->GetComponent<RectTransform>();
    return rect->LocalToScreenPoint(rect->Rect().Center(), Canvas::RootOf(*node)->EventCamera());
}

}  // namespace Tavo::Testing
