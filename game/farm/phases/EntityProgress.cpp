/*
 * Shows a progress value as the width of a bar and as a whole percent text. SetProgress stores the
 * value and redraws both parts, skipping one that is not set.
 */
#include "game/farm/phases/EntityProgress.h"

#include <algorithm>

#include "engine/base/text/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/extension/scene/TransformAxes.h"

namespace Tavo::Game {

std::string PercentText(float progress) { return FormatValue(progress * 100, "F0") + "%"; }

void EntityProgress::SetProgress(float progress) {
    Value = progress;
    Refresh();
}

void EntityProgress::Refresh() {
    if (ProgressTrans) Extension::SetLocalScaleX(ProgressTrans, Value);
    if (TextProgress) TextProgress->SetContent(PercentText(Value));
}

// An edited 1.4 becomes 1 here, and the clamped number is written back to `Value`. SetProgress
// does not clamp, so other callers have to stay within the range.
void EntityProgress::OnAuthoringChanged() { SetProgress(std::clamp(Value, 0.0f, 1.0f)); }

void EntityProgress::Describe(TypeBuilder<EntityProgress>& type) {
    type.Base<EntityBase>()
        .Field("Value", &EntityProgress::Value)
        .Field("ProgressTrans", &EntityProgress::ProgressTrans)
        .Field("TextProgress", &EntityProgress::TextProgress)
        .Method("SetProgress", &EntityProgress::SetProgress);
}

}  // namespace Tavo::Game
