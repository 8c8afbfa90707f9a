#pragma once

#include "engine/base/maths/Rect.h"

namespace Tavo::Extension::inline RectExtension {

// The setters change the caller's rectangle and return it. Setting a position keeps the size, and setting a size keeps
// the lower left corner.

inline Rect SetPosition(Rect& rect, const Vector2& position) { return rect = {position, rect.Size()}; }
inline Rect SetX(Rect& rect, float x) { return SetPosition(rect, {x, rect.Y}); }
inline Rect SetY(Rect& rect, float y) { return SetPosition(rect, {rect.X, y}); }

inline Rect SetSize(Rect& rect, const Vector2& size) { return rect = {rect.Position(), size}; }
inline Rect SetSize(Rect& rect, float width, float height) { return SetSize(rect, {width, height}); }
inline Rect SetWidth(Rect& rect, float width) { return SetSize(rect, width, rect.Height); }
inline Rect SetHeight(Rect& rect, float height) { return SetSize(rect, rect.Width, height); }

inline Rect SetCenter(Rect& rect, const Vector2& center) { return SetPosition(rect, center - rect.Size() / 2); }
inline Rect SetCenter(Rect& rect, float x, float y) { return SetCenter(rect, {x, y}); }
inline Rect SetCenterX(Rect& rect, float x) { return SetX(rect, x - rect.Width / 2); }
inline Rect SetCenterY(Rect& rect, float y) { return SetY(rect, y - rect.Height / 2); }

/// The second rectangle is four amounts: its position moves the corner, and its size is the whole change of size.
Rect Expand(const Rect& rect, const Rect& expandRect);
Rect Reduce(const Rect& rect, const Rect& reduceRect);
/// By the same amount on every side.
Rect Expand(const Rect& rect, float expandSize);
Rect Reduce(const Rect& rect, float reduceSize);

/// One of `count` equal columns.
Rect SplitHorizontal(const Rect& rect, int index, int count);
/// One of `count` equal rows.
Rect SplitVertical(const Rect& rect, int index, int count);
/// A cell of the given size. Cells fill rows from the lower left corner upward, with at least one to a row.
Rect SplitGrid(const Rect& rect, float width, float height, int index);
/// Throws ArgumentError for a table of no columns.
Rect SplitTableGrid(const Rect& rect, int columnCount, float rowHeight, int index);

}  // namespace Tavo::Extension::inline RectExtension
