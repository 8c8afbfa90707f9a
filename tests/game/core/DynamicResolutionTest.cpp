/*
 * Checks that the render size drops one step after a slow frame, rises one after a fast frame and
 * stops at both ends of its list.
 */
#include "game/core/device/DynamicResolution.h"

#include "engine/platform/window/Screen.h"
#include "engine/render/Graphics.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Game {
namespace {

using DynamicResolutionTest = Testing::EngineTest;

TEST_F(DynamicResolutionTest, StepsDownWhenSlowAndUpWhenFast) {
    Screen::SetSize(1080, 2340);
    const auto resolution = Spawn<DynamicResolution>();
    std::vector<int> heights;
    for (const Vector2Int size : resolution->DesignResolution) heights.push_back(size.Y);
    EXPECT_THAT(heights, testing::ElementsAre(2340, 1950, 1755, 1560, 1170, 1040));

    resolution->Active = true;
    resolution->CheckInterval = 0;
    // 56 fps keeps the index, so a band between slow and fast changes nothing.
    for (const auto& [fps, index] : {std::pair{54, 1}, {56, 1}, {54, 2}, {60, 1}, {60, 0}, {60, 0}}) {
        RunFrames(1, 1.0f / static_cast<float>(fps));
        EXPECT_EQ(resolution->CurrentRenderIndex(), index) << fps << " fps";
    }
    // Five of the nine slow frames reach the last index; the rest stay there.
    RunFrames(9, 0.1f);
    EXPECT_EQ(Graphics::RenderScale(), Vector2(480.0f / 1080, 1040.0f / 2340));
}

}  // namespace
}  // namespace Tavo::Game
