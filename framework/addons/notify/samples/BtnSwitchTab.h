#pragma once

#include "engine/base/containers/List.h"
#include "engine/scene/Script.h"

namespace Tavo::Sample::Notify {

/// Shows one panel and hides the others, on the button of its own object.
class BtnSwitchTab : public Script {
public:
    Ref<SceneObject> Open;
    List<Ref<SceneObject>> Close;

    void OnCreated() override;
    void OnClick();

    static void Describe(TypeBuilder<BtnSwitchTab>& type);
};

}  // namespace Tavo::Sample::Notify
