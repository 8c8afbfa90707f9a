#include "framework/runtime/debug/Debugger.h"

#include <cstdlib>

#include "engine/platform/window/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/immediate/Gui.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::DebugTool {

namespace {

constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};

/// On a 1080 by 1920 screen the window's units are those of a 600 by 1024 one. Points are pixels from the top left,
/// as the window lays itself out; these were read off its pictures.
class DebuggerWindow : public Testing::InterfaceTest {
protected:
    static Vector2 At(float x, float y) { return {x, 1920 - y}; }
    static constexpr Vector2 ShrunkButton{80, 70};
    static constexpr Vector2 ClearButton{42, 124};
    static constexpr Vector2 InfoFilter{108, 124};
    static constexpr Vector2 FirstEntry{43, 182};

    /// Hovers first: the interface sees where its windows are from the frame before.
    void ClickAt(Vector2 point) {
        MoveTo(At(point.X, point.Y));
        Click(At(point.X, point.Y));
    }
    Bitmap Picture(const std::string& name) {
        RunFrames(2);  // New characters reach the font from the next frame on.
        if (const char* folder = std::getenv("TAVO_SHOTS"))
            Graphics::SaveScreenshot(std::string(folder) + "/debugger-" + name + ".png");
        return Graphics::Screenshot();
    }

    Ref<Debugger> Window = Spawn<Debugger>("Debugger");
};

TEST_F(DebuggerWindow, TheRateButtonWarnsOfTheWorstThatWasLoggedUntilCleared) {
    RunFrames();
    EXPECT_EQ(Window->FpsColor(), Color::White());
    Logger::Warning("The store is slow");
    EXPECT_EQ(Window->FpsColor(), Yellow);
    Logger::Exception(std::runtime_error("No seed"));
    Logger::Warning("Still slow");
    EXPECT_EQ(Window->FpsColor(), Color::Red());
    TakeErrors();
    Logger::Info("Loaded");
    ASSERT_EQ(Window->LogInformations().Count(), 4);
    EXPECT_EQ(Window->LogInformations()[1].type, "Error");
    EXPECT_EQ(Window->LogInformations()[3].type, "Info");
    EXPECT_EQ(Window->LogInformations()[3].time, WallTime.ToLocalTime().ToString("HH:mm:ss"));

    ClickAt(ShrunkButton);
    EXPECT_EQ(Window->WindowRect(), Rect(0, 0, 600, 360));
    ClickAt(ClearButton);
    EXPECT_EQ(Window->FpsColor(), Color::White());
    EXPECT_TRUE(Window->LogInformations().IsEmpty());
}

TEST_F(DebuggerWindow, AFilterHidesEntriesButTheSelectionCountsInTheWholeList) {
    RunFrames();
    Logger::Info("Loaded the farm");
    Logger::Warning("The store is slow");
    ClickAt(ShrunkButton);
    ClickAt(InfoFilter);
    ClickAt(FirstEntry);
    EXPECT_EQ(Window->CurrentLogIndex(), 1);
    Logger::Info("Counted while hidden");
    EXPECT_EQ(Window->LogInformations().Count(), 3);
}

TEST_F(DebuggerWindow, TheWindowGrowsShrinksAndFollowsItsTitle) {
    RunFrames();
    ClickAt(ShrunkButton);
    MoveTo(At(300, 20));
    Drag(At(300, 20), At(400, 120), 4);
    // Windows stand on whole units.
    const Rect moved = Window->WindowRect();
    EXPECT_NEAR(moved.X, 100 / 1.8f, 1);
    EXPECT_NEAR(moved.Y, 100 / 1.875f, 1);
    EXPECT_EQ(moved.Size(), Vector2(600, 360));
    ClickAt(ShrunkButton + Vector2(90, 100));
    EXPECT_EQ(Window->WindowRect().Width, 100);
    EXPECT_EQ(Window->WindowRect().Height, 60);
}

TEST_F(DebuggerWindow, EachTabDrawsItsOwnPage) {
    RunFrames();
    Logger::Info("Loaded the farm");
    Logger::Warning("The store is slow");
    Picture("shrunk");
    ClickAt(ShrunkButton);
    Bitmap last = Picture("console");
    for (const auto& [name, x] :
         {std::pair{"memory", 242}, {"system", 346}, {"screen", 442}, {"quality", 538}, {"environment", 661}}) {
        ClickAt({static_cast<float>(x), 70});
        const Bitmap page = Picture(name);
        EXPECT_NE(page.Pixels, last.Pixels) << name;
        last = page;
    }
}

TEST_F(DebuggerWindow, TheQualityButtonsStepThroughTheLevels) {
    RunFrames();
    ClickAt(ShrunkButton);
    ClickAt({538, 70});
    const int highest = QualitySettings::Names().Count() - 1;
    ASSERT_EQ(QualitySettings::Level(), highest);
    Picture("quality");
    // The buttons stand below the level's box: "down", then "up".
    ClickAt({95, 210});
    EXPECT_EQ(QualitySettings::Level(), highest - 1);
    EXPECT_EQ(Graphics::RenderScale(), Vector2(0.75f, 0.75f));
}

TEST_F(DebuggerWindow, TheInterfaceIsScaledToTheScreenEvenWhenSwitchedOff) {
    Window->AllowDebugging = false;
    for (const auto& [width, height, scale] :
         {std::tuple{1920, 1080, Vector2(1.875f, 1.8f)}, {1080, 1920, Vector2(1.8f, 1.875f)}}) {
        Screen::SetSize(width, height);
        RunFrames();
        EXPECT_EQ(Gui::Scale(), scale);
    }
}

TEST_F(DebuggerWindow, ItStopsListeningWhenDestroyedThoughSwitchedOff) {
    RunFrames();
    Window->AllowDebugging = false;
    DestroyImmediate(Window->GetSceneObject());
    Logger::Warning("After the window");
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace

}  // namespace Tavo::DebugTool
