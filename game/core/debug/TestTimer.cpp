/*
 * Adds the entity's frame time to a running total and shows it with two decimals, so 1.5 seconds
 * reads 1.50.
 */
#include "game/core/debug/TestTimer.h"

#include "engine/base/text/NumberText.h"
#include "engine/ui/text/Text.h"

namespace Tavo::Game {

void TestTimer::OnFrame() {
    _timer += DeltaTime();
    Text->SetContent(FormatNumber(_timer, "F2"));
}

void TestTimer::Describe(TypeBuilder<TestTimer>& type) { type.Base<EntityBase>().Field("Text", &TestTimer::Text); }

}  // namespace Tavo::Game
