#include "framework/addons/notify/samples/BtnWithRedPoint.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"

namespace Tavo::Sample::Notify {

void BtnWithRedPoint::OnCreated() { GetComponent<Button>()->OnClick.AddListener({this, &BtnWithRedPoint::OnClick}); }

void BtnWithRedPoint::OnClick() {
    if (RedPoint) RedPoint->SetNotify(false);
}

void BtnWithRedPoint::Describe(TypeBuilder<BtnWithRedPoint>& type) {
    type.Base<Script>().Field("RedPoint", &BtnWithRedPoint::RedPoint).Method("OnClick", &BtnWithRedPoint::OnClick);
}

}  // namespace Tavo::Sample::Notify
