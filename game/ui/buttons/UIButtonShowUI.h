#pragma once

#include <optional>

#include "framework/runtime/reflection/TypeReference.h"
#include "game/ui/buttons/UIButton.h"

namespace Tavo::Game {

/// Opens a page.
class UIButtonShowUI : public UIButton {
public:
    Reflection::TypeReference Type;
    std::optional<List<std::string>> Args = List<std::string>();  ///< While it is null, the button does nothing.

    void OnClickImpl() override;

    static void Describe(TypeBuilder<UIButtonShowUI>& type);
};

}  // namespace Tavo::Game
