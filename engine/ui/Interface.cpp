/*
 * Ties the interface to the frame and the renderer, and registers its component types. Pointer
 * input and the update are subscribed to stages of the frame, while painting hangs on two events
 * of the renderer, one for the canvases a camera sees and one for the overlays. The update works
 * from the outside in: canvases, then layout, then meshes.
 */
#include "engine/ui/Interface.h"

#include "engine/reflect/Registry.h"
#include "engine/render/Graphics.h"
#include "engine/scene/frame/Frame.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasPainting.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/KeepClear.h"
#include "engine/ui/canvas/KeepInView.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"

namespace Tavo::inline Engine {

void Interface::Install() {
    Frame::Subscribe(FrameStage::PointerEvents, &EventSystem::ProcessInput);
    Frame::Subscribe(FrameStage::Layout, &Update);
    Graphics::AfterCamera() += &PaintCanvasesOf;
    Graphics::Overlay() += &PaintOverlayCanvases;
}

void Interface::Update() {
    // A canvas's size feeds the anchors of the rectangles below it, and a rectangle that changes
    // marks the layout dirty. Fitted after the rebuild, a resized screen would leave that work
    // undone until the next update.
    for (const Ref<Canvas>& canvas : Canvas::Roots()) canvas->FitToScreen();
    Layout::Rebuild();
    // Last, so that it finds the rectangles as the layout left them.
    Graphic::RebuildChangedMeshes();
}

void RegisterUITypes() {
    Registry::Register<RectTransform, Canvas, CanvasScaler, CanvasGroup, Mask, KeepInView, KeepClear>();
    Registry::Register<Image, RawImage, Text, RichText, Shadow, Outline>();
    Registry::Register<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, LayoutElement, ContentSizeFitter,
                       AspectRatioFitter>();
    Registry::Register<Selectable, Button, Toggle, ToggleGroup, Slider, Scrollbar, ScrollRect, InputField, Dropdown>();
}

}  // namespace Tavo::inline Engine
