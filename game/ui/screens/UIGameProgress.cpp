/*
 * Fills the strip of level numbers and its bar from the saved level index, and the two icons from
 * the environment setting. Everything is computed in Init, so a changed level shows only after
 * Init runs again.
 */
#include "game/ui/screens/UIGameProgress.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"
#include "game/core/level/EnvironmentSetting.h"
#include "game/core/save/SaveManager.h"

namespace Tavo::Game {

namespace {

constexpr int StripLength = 5;

}  // namespace

int UIGameProgress::GameProgressStartLevelIndex() {
    // Integer division drops the place within the strip: level 7 gives 6 / 5 * 5 + 1 = 6, and
    // level 10 still gives 6.
    return (Save()->LevelIndex.Value() - 1) / StripLength * StripLength + 1;
}

void UIGameProgress::Init() {
    UIBase::Init();

    const auto environments = GetSetting<EnvironmentSetting>();
    if (environments && environments->CurrentLevelEnvironment()) {
        Current->SetSprite(environments->CurrentLevelEnvironment()->Icon);
        // Without a next environment the icon keeps the sprite it had.
        if (const auto next = environments->NextLevelEnvironment()) Next->SetSprite(next->Icon);
    }

    const int first = GameProgressStartLevelIndex();
    for (int level = first; const auto& text : {Text1, Text2, Text3, Text4, Text5})
        text->SetContent(std::to_string(level++));
    // The current level counts as filled: level 7 in the strip from 6 gives 2 / 5 = 0.4, and level
    // 10 fills the bar.
    Progress->SetFillAmount(static_cast<float>(Save()->LevelIndex.Value() - first + 1) / StripLength);
}

void UIGameProgress::Describe(TypeBuilder<UIGameProgress>& type) {
    type.Base<UIBase>()
        .Field("Current", &UIGameProgress::Current)
        .Field("Next", &UIGameProgress::Next)
        .Field("Progress", &UIGameProgress::Progress)
        .Field("Text1", &UIGameProgress::Text1)
        .Field("Text2", &UIGameProgress::Text2)
        .Field("Text3", &UIGameProgress::Text3)
        .Field("Text4", &UIGameProgress::Text4)
        .Field("Text5", &UIGameProgress::Text5);
}

}  // namespace Tavo::Game
