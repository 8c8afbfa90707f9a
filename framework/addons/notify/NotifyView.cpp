#include "framework/addons/notify/NotifyView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextGraphic.h"
#include "framework/addons/notify/Pellum.h"

namespace Tavo::Notify {

void NotifyView::OnCreated() { Node = Pellum::GetNode(Key, SetNotifyAction, GetNotifyAction); }

void NotifyView::OnEnabled() {
    Node->OnActive += {this, &NotifyView::ActiveNotify};
    Node->OnDeActive += {this, &NotifyView::DeActiveNotify};
    Refresh();
}

void NotifyView::OnDisabled() {
    Node->OnActive -= {this, &NotifyView::ActiveNotify};
    Node->OnDeActive -= {this, &NotifyView::DeActiveNotify};
}

void NotifyView::Refresh() {
    if (GetNotify())
        ActiveNotify();
    else
        DeActiveNotify();
}

void NotifyView::ActiveNotify() {
    if (Target) Target->SetActive(true);
    if (TextCount) {
        TextCount->SetEnabled(true);
        TextCount->SetContent(std::to_string(NotifyCount()));
    }
    OnActiveEvent.Invoke();
    OnActiveNotify();
}

void NotifyView::DeActiveNotify() {
    if (Target) Target->SetActive(false);
    if (TextCount) TextCount->SetEnabled(false);
    OnDeActiveEvent.Invoke();
    OnDeActiveNotify();
}

void NotifyView::Describe(TypeBuilder<NotifyView>& type) {
    type.Base<Script>()
        .Field("Key", &NotifyView::Key)
        .Field("Target", &NotifyView::Target)
        .Field("TextCount", &NotifyView::TextCount)
        .Field("OnActiveEvent", &NotifyView::OnActiveEvent)
        .Field("OnDeActiveEvent", &NotifyView::OnDeActiveEvent)
        .Method("Refresh", &NotifyView::Refresh)
        .Method("SetNotify", &NotifyView::SetNotify);
}

}  // namespace Tavo::Notify
