/*
 * Hands the same points to the line and the spline, testing each separately, so a caller may leave
 * either or both unset.
 */
#include "game/kit/controls/AimPreview.h"

#include "engine/navigation/Spline.h"
#include "framework/extension/rendering/LineRendererExtension.h"

namespace Tavo::Game {

void ShowAimPreview(const List<Vector3>& path, Ref<LineRenderer> line, Ref<Spline> spline) {
    if (line) {
        Extension::LineRendererExtension::Clear(line);
        Extension::LineRendererExtension::SetPath(line, path);
    }
    if (spline) spline->SetWorldPoints(path);
}

}  // namespace Tavo::Game
