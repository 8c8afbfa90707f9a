#pragma once

#include <string>

#include "engine/scene/events/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Tavo::inline Engine {

class Image;
class Sprite;
class TextGraphic;

struct DropdownOption {
    std::string Text;
    Shared<Sprite> Image = nullptr;

    bool operator==(const DropdownOption&) const = default;
    std::size_t Hash() const;
    static void Describe(TypeBuilder<DropdownOption>& type);
};

/// Shows one of its options, and the list of them all when it is clicked.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Ref<TextGraphic> CaptionText;
    Ref<Image> CaptionImage;
    /// An inactive child that is copied over everything else on the canvas. The toggle in it is copied for each option,
    /// whose text goes to the first text in that toggle.
    Ref<RectTransform> ListTemplate;
    AuthoredEvent<int> OnValueChanged;

    const List<DropdownOption>& Options() const { return _options; }
    void SetOptions(List<DropdownOption> options);
    /// The index of the chosen option, clamped to those there are.
    int Value() const;
    void SetValue(int index);

    bool IsOpen() const { return static_cast<bool>(_popup); }
    /// Throws InvalidOperationError without a list template that holds a toggle, or outside a canvas.
    void Show();
    void Hide();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerClick(PointerEventData& data) override;

    static void Describe(TypeBuilder<Dropdown>& type);

private:
    void ShowCaption();
    void AddItems(const RectTransform& list);

    List<DropdownOption> _options;
    int _value = 0;
    Ref<SceneObject> _popup;
};

}  // namespace Tavo::inline Engine
