/*
 * Keeps a list of options and an index, mirrors the chosen option in the caption, and builds a
 * throwaway popup to choose from. Show puts a backdrop and a copy of the list template under the
 * root canvas, and AddItems fills that copy. A choice runs Hide and then SetValue, which renews
 * the caption and tells the listeners. Whether the list is open is read from _popup alone.
 */
#include "engine/ui/controls/Dropdown.h"

#include "engine/base/Hash.h"
#include "engine/render/texture/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"

namespace Tavo::inline Engine {

std::size_t DropdownOption::Hash() const { return HashOf(Text, Image); }

void DropdownOption::Describe(TypeBuilder<DropdownOption>& type) {
    type.Field("Text", &DropdownOption::Text).Field("Image", &DropdownOption::Image);
}

void Dropdown::SetOptions(List<DropdownOption> options) {
    if (!Assign(_options, std::move(options)) || !IsInScene()) return;
    // An open list would still offer the old options. No event is raised here, even if the clamped
    // value moves.
    Hide();
    ShowCaption();
}

// A stored 5 reads as 2 with three options, and as 0 with none, where the upper bound is -1.
int Dropdown::Value() const { return std::max(0, std::min(_value, _options.Count() - 1)); }

void Dropdown::SetValue(int index) {
    const int before = Value();
    _value = index;
    // Outside the scene the raw index is kept, so a value may be set before the options it points
    // into.
    if (!IsInScene()) return;
    _value = Value();
    ShowCaption();
    if (_value != before) OnValueChanged.Invoke(_value);
}

void Dropdown::Show() {
    if (IsOpen() || !AcceptsInput()) return;
    const Ref<Canvas> canvas = Canvas::RootOf(*this);
    if (!canvas || !ListTemplate || !ListTemplate->GetComponentInChildren<Toggle>(true))
        throw InvalidOperationError("A dropdown needs a canvas, and a list template that holds a toggle.");

    _popup = SceneObject::Create("Dropdown Popup", canvas->GetTransform());
    _popup->AddComponent<RectTransform>()->SetDock(Dock::Fill);
    const auto backdrop = SceneObject::Create("Backdrop", _popup->GetTransform())->AddComponent<Image>();
    backdrop->GetRectTransform()->SetDock(Dock::Fill);
    backdrop->SetColor(Color::Clear());
    // A click beside the list lands here and closes it.
    backdrop->GetSceneObject()->AddComponent<Button>()->OnClick.AddListener({this, &Dropdown::Hide});

    const Ref<RectTransform> list = Instantiate(ListTemplate, ListTemplate->Parent());
    list->SetParent(_popup->GetTransform());
    AddItems(*list);
    list->GetSceneObject()->SetActive(true);
}

void Dropdown::Hide() {
    if (!IsOpen()) return;
    // Destroy is not the immediate kind, so the popup is switched off first to vanish at once.
    _popup->SetActive(false);
    Destroy(std::exchange(_popup, nullptr));
}

void Dropdown::OnEnabled() {
    Selectable::OnEnabled();
    ShowCaption();
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    // The popup hangs on the canvas, not on this object, so it has to be closed here.
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }

void Dropdown::ShowCaption() {
    const DropdownOption option = _options.IsEmpty() ? DropdownOption() : _options[Value()];
    if (CaptionText) CaptionText->SetContent(option.Text);
    if (!CaptionImage) return;
    CaptionImage->SetSprite(option.Image);
    CaptionImage->SetEnabled(option.Image != nullptr);
}

void Dropdown::AddItems(const RectTransform& list) {
    const Ref<Toggle> pattern = list.GetComponentInChildren<Toggle>(true);
    for (int index = 0; index < _options.Count(); ++index) {
        const Ref<Toggle> item = Instantiate(pattern, pattern->GetTransform()->Parent());
        item->GetSceneObject()->SetName(_options[index].Text);
        if (const auto label = item->GetComponentInChildren<TextGraphic>()) label->SetContent(_options[index].Text);
        // Set before the listener is added, so that marking the current option cannot count as a
        // choice.
        item->SetIsOn(index == Value());
        // The toggle's new state is ignored, so picking the current option closes the list too,
        // and SetValue then raises nothing.
        const auto choose = [this, index](bool) {
            Hide();
            SetValue(index);
        };
        item->OnValueChanged.AddListener({Ref<Object>(this), choose});
    }
    // Last, since every item is copied from it, and at once, so that it is gone before Show
    // activates the list.
    DestroyImmediate(pattern->GetSceneObject());
}

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("CaptionText", &Dropdown::CaptionText)
        .Field("CaptionImage", &Dropdown::CaptionImage)
        .Field("ListTemplate", &Dropdown::ListTemplate)
        .Field("OnValueChanged", &Dropdown::OnValueChanged)
        .StoredProperty("Options", &Dropdown::Options, &Dropdown::SetOptions)
        .StoredProperty("Value", &Dropdown::Value, &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

}  // namespace Tavo::inline Engine
