#include "engine/scene/Scene.h"
#include "engine/ui/controls/ScrollRect.h"
#include "framework/runtime/ui/ClickOnListener.h"
#include "framework/runtime/ui/Empty4Raycast.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "framework/runtime/ui/UIEventPass.h"
#include "tests/support/InterfaceTest.h"

namespace Tavo::UI {

namespace {

using testing::ElementsAre;

class PointerListeners : public Testing::InterfaceTest {
protected:
    auto Noting(std::string line) {
        return [this, line](auto&&...) { Heard.push_back(line); };
    }

    /// Lies over the earlier ones, and notes its name when it is clicked.
    Ref<UIEventListener> AddPanel(const std::string& name) {
        const auto listener =
            UIEventListener::Get(SpawnAt<Empty4Raycast>(Page, {0, 0, 400, 400}, name)->GetSceneObject());
        listener->onClick += Noting(name);
        return listener;
    }

    Ref<Transform> Page = SpawnCanvas();
    std::vector<std::string> Heard;
};

TEST_F(PointerListeners, AnInvisiblePanelHearsADragInOrderAndHandsItToAScrollView) {
    const auto view = SpawnAt<ScrollRect>(Page, {500, 0, 400, 400});
    view->Content = SpawnAt<RectTransform>(view->GetTransform(), {0, -1600, 400, 2000});
    const auto panel = AddPanel("click");
    panel->onDown += Noting("down");
    panel->onBeginDrag += Noting("begin");
    panel->onUp += Noting("up");
    panel->onEndDrag += Noting("end");
    panel->SetScrollRect(view);

    Drag({200, 50}, {200, 350});
    EXPECT_THAT(Heard, ElementsAre("down", "begin", "up", "click", "end"));
    EXPECT_LT(view->VerticalNormalizedPosition(), 0.9f);
    EXPECT_TRUE(panel->GetComponent<Graphic>()->Mesh().Vertices.IsEmpty());
    EXPECT_EQ(UIEventListener::Get(panel->GetSceneObject()), panel);

    const auto object = panel->GetSceneObject();
    DestroyImmediate(panel);
    EXPECT_TRUE(UIEventListener::Get(object));
}

TEST_F(PointerListeners, QuickClicksPairUpWithinOneScene) {
    const auto listener = Spawn<UIEventListener>();
    listener->GetSceneObject()->KeepAcrossScenes();
    listener->onDoubleClick += Noting("double");
    const auto isDoubleAfter = [&](int eighths) {
        Heard.clear();
        RunFrames(eighths, 0.125f);
        ClickOnListener::SendOnClick(listener->GetSceneObject());
        return !Heard.empty();
    };
    for (auto [eighths, isDouble] : {std::pair{0, false}, {3, true}, {1, false}, {4, false}, {1, true}, {8, false}})
        EXPECT_EQ(isDoubleAfter(eighths), isDouble) << eighths;

    Scene::Replace({});
    EXPECT_FALSE(isDoubleAfter(1));
}

TEST_F(PointerListeners, APassSkipsOtherPassesAndStopsAtTheFirstUnlessToldOtherwise) {
    AddPanel("bottom");
    AddPanel("middle");
    const auto veil = UIEventPass::Get(AddPanel("veil")->GetSceneObject());
    const auto top = UIEventPass::Get(AddPanel("top")->GetSceneObject());

    Click(top);
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("top", "middle"));
    top->PassOnlyOnce = false;
    veil->SetEnabled(false);
    Click(top);
    EXPECT_THAT(Heard, ElementsAre("top", "veil", "middle", "bottom"));
}

TEST_F(PointerListeners, APassCanPickItsTargetsByComponent) {
    const auto plain = AddPanel("bottom")->GetSceneObject()->AddComponent<ClickOnListener>();
    plain->ActClick += Noting("act");
    AddPanel("middle");
    const auto pass = Spawn<UIEventPass>();
    RunFrames();

    PointerEventData data;
    data.Position = {10, 10};
    pass->PassEvent<ClickOnListener>(data, &IPointerClickHandler::OnPointerClick, true, Noting("passed"));
    plain->Clear();
    plain->OnPointerClick(data);
    EXPECT_THAT(Heard, ElementsAre("bottom", "act", "passed"));
    EXPECT_TRUE(pass->GetComponent<UIEventListener>());
}

}  // namespace

}  // namespace Tavo::UI
