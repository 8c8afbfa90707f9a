#pragma once

#include <string>

#include "engine/scene/events/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace Tavo::inline Engine {

class Image;
class TextGraphic;
struct Keystroke;

/// One line of text to type into, with a caret and a selection. Return ends the editing; Escape also undoes it.
class InputField : public Selectable, public IDragHandler, public IUpdateSelectedHandler {
public:
    Ref<TextGraphic> Label;    ///< Shows as much of the content as fits, around the caret.
    Ref<Graphic> Placeholder;  ///< Shows while the content is empty.
    int CharacterLimit = 0;    ///< 0 for none.
    AuthoredEvent<std::string> OnValueChanged;
    AuthoredEvent<std::string> OnEndEdit;

    std::string Content() const;
    /// Control characters, and what lies beyond the limit, are dropped.
    void SetContent(std::string_view content);
    Color CaretColor() const { return _caretColor; }
    void SetCaretColor(Color color) { _caretColor = color; }
    Color SelectionColor() const { return _selectionColor; }
    void SetSelectionColor(Color color) { _selectionColor = color; }

    /// Selects the field and all of its content, and starts taking what is typed.
    void ActivateInputField();
    void DeactivateInputField();

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnDeselect(BaseEventData&) override { DeactivateInputField(); }
    void OnUpdateSelected(BaseEventData& data) override;

    static void Describe(TypeBuilder<InputField>& type);

private:
    int Length() const { return static_cast<int>(_characters.size()); }
    void Handle(const Keystroke& stroke);
    void MoveCaret(int index, bool extendsSelection);
    void Replace(int from, int to, std::string_view text);
    void Erase(int direction);

    void ShowContent();
    void ShowMark(Ref<Image>& mark, bool isVisible, const Color& color, float left, float right);
    /// The local x, in the label, of the gap before that character.
    float GapAt(int index) const;
    int IndexAt(const PointerEventData& data) const;

    std::u32string _characters;
    Color _caretColor{0.2f, 0.2f, 0.2f};
    Color _selectionColor{0.3f, 0.6f, 1, 0.35f};
    bool _isFocused = false;
    std::string _contentBeforeEdit;
    int _caret = 0;
    int _selectionStart = 0;  ///< The selection runs from here to the caret.
    int _firstShown = 0;
    double _caretMoveTime = 0;
    Ref<Image> _caretMark;
    Ref<Image> _selectionMark;
};

}  // namespace Tavo::inline Engine
