#pragma once

#include "engine/scene/Script.h"
#include "framework/addons/notify/samples/ItemData.h"
#include "framework/addons/notify/samples/RedPoint.h"

namespace Tavo::inline Engine {
class Button;
}  // namespace Tavo::inline Engine

namespace Tavo::Sample::Notify {

/// A button whose click clears its dot, on the button of its own object.
class BtnWithRedPoint : public Script {
public:
    Ref<Notify::RedPoint> RedPoint;

    void OnCreated() override;
    virtual void OnClick();

    static void Describe(TypeBuilder<BtnWithRedPoint>& type);
};

/// The button of one item.
class BtnItem : public BtnWithRedPoint {
public:
    Shared<Notify::ItemData> ItemData;

    void Init(Shared<Notify::ItemData> itemData) { ItemData = std::move(itemData); }
    std::string GetItemKey() const { return ItemData->RedPointKey; }
};

class BtnMail : public BtnWithRedPoint {};

class BtnSkill : public BtnWithRedPoint {};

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
