#pragma once

#include "engine/ui/events/Handlers.h"

namespace Tavo::UI {

/// Every event that the interface sends.
struct IAllEventsHandler : IPointerClickHandler,
                           IPointerDownHandler,
                           IPointerEnterHandler,
                           IPointerExitHandler,
                           IPointerUpHandler,
                           ISelectHandler,
                           IUpdateSelectedHandler,
                           IDeselectHandler,
                           IDropHandler,
                           IMoveHandler,
                           IBeginDragHandler,
                           IInitializePotentialDragHandler,
                           IDragHandler,
                           IEndDragHandler,
                           IScrollHandler {};

}  // namespace Tavo::UI
