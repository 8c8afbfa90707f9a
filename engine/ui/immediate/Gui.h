#pragma once

#include <functional>
#include <string_view>

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Rect.h"
#include "engine/base/object/Multicast.h"

/// An immediate-mode interface for developer tools: the caller draws it anew in every pass, and a call that draws a
/// control also answers whether the pointer used it.
///
/// Passes run once a frame, after layout, and what they draw lies over the whole picture. Units are screen pixels
/// from the top left, times `Scale`; windows and controls lay themselves out from there. Text takes any character of
/// the interface's fonts, Chinese included; one that a pass meets for the first time shows from the next frame on.
/// Main thread only, and only inside a pass.
namespace Tavo::inline Engine::Gui {

/// Add a pass to draw; with none, the interface costs nothing.
Multicast<void()>& Passes();

/// Pixels per unit, at first one. A change shows fully from the next frame on.
Vector2 Scale();
void SetScale(Vector2 scale);

/// A window at `rect` (units, from the top left) with a title over its top, holding what `content` draws. Returns
/// the rectangle as the user left it; the caller keeps it for the next pass.
Rect Window(int id, const Rect& rect, std::string_view title, const std::function<void()>& content);
/// Inside a window: dragging this part of it moves the window. `area` is in the window's units, from its top left.
void DragWindow(const Rect& area);

// Controls follow each other down the window, or along a row. A tint multiplies the control's colours; a size of 0
// fits the text.
bool Button(std::string_view text, float width = 0, float height = 0, const Color& tint = Color::White());
void Label(std::string_view text, const Color& color = Color::White());
/// Returns the new state: the old one, flipped if the user clicked.
bool Toggle(bool isOn, std::string_view text, const Color& tint = Color::White());
void BeginRow();
void EndRow();
/// Takes up what is left of the row.
void FlexibleSpace();
/// Draws a frame round what comes before `EndBox`.
void BeginBox();
void EndBox();
/// A view of the given height (0 for the rest of the window) that scrolls what comes before `EndScrollView`, which
/// returns where it now stands.
void BeginScrollView(std::string_view id, Vector2 scroll, float height, bool isBoxed);
Vector2 EndScrollView();

/// Text at a rectangle in screen pixels from the top left, whatever the scale; `fontSize` in pixels.
void ScreenLabel(const Rect& pixels, std::string_view text, float fontSize, const Color& color);

}  // namespace Tavo::inline Engine::Gui
