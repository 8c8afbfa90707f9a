/*
 * Edits one line of text held as code points, shows the part of it that fits the label, and draws
 * the caret and the selection as two marks. Pointer and keyboard input ends in MoveCaret or in
 * Replace, through which the text changes. ActivateInputField and DeactivateInputField bracket an
 * edit. The caret and the selection count from the start of the whole text, and _firstShown
 * relates them to what the label shows.
 */
#include "engine/ui/controls/InputField.h"

#include <numeric>

#include "engine/base/text/Utf16.h"
#include "engine/platform/input/Input.h"
#include "engine/platform/window/Window.h"
#include "engine/scene/frame/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextGraphic.h"

namespace Tavo::inline Engine {

namespace {

constexpr float CaretWidth = 3;
constexpr double BlinkSeconds = 1;

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

bool IsEitherHeld(KeyCode left, KeyCode right) { return Input::IsKeyHeld(left) || Input::IsKeyHeld(right); }

}  // namespace

// Encoded anew at each call. Offsets into the result are bytes, whereas _caret and _firstShown
// count code points.
std::string InputField::Content() const { return Encode(_characters); }

void InputField::SetContent(std::string_view content) {
    if (content != Content()) Replace(0, Length(), content);
}

void InputField::ActivateInputField() {
    if (_isFocused || !AcceptsInput()) return;
    Select();
    _isFocused = true;
    _contentBeforeEdit = Content();
    // Selects everything, so that the first thing typed replaces the old text.
    _selectionStart = 0;
    MoveCaret(Length(), true);
    Window::SetTextInput(true);
}

void InputField::DeactivateInputField() {
    // The exchange makes a repeated call do nothing, so OnEndEdit comes once for each edit.
    if (!std::exchange(_isFocused, false)) return;
    Window::SetTextInput(false);
    MoveCaret(0, false);
    OnEndEdit.Invoke(Content());
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    ShowContent();
}

void InputField::OnLateFrame() {
    Selectable::OnLateFrame();
    if (!AcceptsInput()) DeactivateInputField();
    // Has to come before the marks, which are measured on the label's layout.
    ShowContent();
    if (!Label) return;
    // Counted from the last move of the caret: after one at 10.0 it is lit until 10.5 and dark
    // until 11.0, so it stays lit while it keeps moving.
    const bool isLit = std::fmod(Time::UnscaledElapsed() - _caretMoveTime, BlinkSeconds) < BlinkSeconds / 2;
    const float caret = GapAt(_caret), start = GapAt(_selectionStart);
    ShowMark(_selectionMark, _isFocused && _selectionStart != _caret, _selectionColor, std::min(start, caret),
             std::max(start, caret));
    ShowMark(_caretMark, _isFocused && isLit, _caretColor, caret - CaretWidth / 2, caret + CaretWidth / 2);
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Taken before activation, which moves the caret that IndexAt falls back on.
    const int index = IndexAt(data);
    ActivateInputField();
    if (_isFocused) MoveCaret(index, false);
}

void InputField::OnDrag(PointerEventData& data) {
    if (_isFocused) MoveCaret(IndexAt(data), true);
}

void InputField::OnUpdateSelected(BaseEventData&) {
    // Focus is asked for at each keystroke, since Return or Escape may end the edit partway
    // through the list.
    for (const Keystroke& stroke : Input::Keystrokes())
        if (_isFocused) Handle(stroke);
}

void InputField::Handle(const Keystroke& stroke) {
    // Typed text takes the place of the selection. With none, both ends are the caret and it is
    // simply inserted.
    if (!stroke.Text.empty())
        return Replace(std::min(_selectionStart, _caret), std::max(_selectionStart, _caret), stroke.Text);
    const bool extends = IsEitherHeld(KeyCode::LeftShift, KeyCode::RightShift);
    switch (stroke.Key) {
        case KeyCode::Backspace: return Erase(-1);
        case KeyCode::Delete: return Erase(1);
        case KeyCode::Left: return MoveCaret(_caret - 1, extends);
        case KeyCode::Right: return MoveCaret(_caret + 1, extends);
        case KeyCode::Home: return MoveCaret(0, extends);
        case KeyCode::End: return MoveCaret(Length(), extends);
        // Puts the old text back and then ends the edit, so OnEndEdit carries the restored text.
        case KeyCode::Escape: SetContent(_contentBeforeEdit); [[fallthrough]];
        case KeyCode::Return: return DeactivateInputField();
        case KeyCode::A:
            if (!IsEitherHeld(KeyCode::LeftControl, KeyCode::RightControl)) return;
            _selectionStart = 0;
            return MoveCaret(Length(), true);
        default: return;
    }
}

// _selectionStart is the end that stays and _caret the one that moves. Either may be the greater,
// so users of the range take the minimum and the maximum.
void InputField::MoveCaret(int index, bool extendsSelection) {
    _caret = std::clamp(index, 0, Length());
    if (!extendsSelection) _selectionStart = _caret;
    _caretMoveTime = Time::UnscaledElapsed();
}

// Erases from `from` up to but not including `to`, then inserts there, skipping characters below a
// space and stopping at the limit; a limit of 0 or less means none. With a limit of 5, putting
// "XYZ" over the b of "abcd" gives "aXYcd".
void InputField::Replace(int from, int to, std::string_view text) {
    const std::u32string before = _characters;
    _characters.erase(from, to - from);
    for (std::size_t at = 0; at < text.size() && (CharacterLimit <= 0 || Length() < CharacterLimit);)
        if (const char32_t character = NextCodePoint(text, at); character >= ' ')
            _characters.insert(from++, 1, character);
    // After an edit the caret follows the inserted text. Text set without focus puts it at 0, so
    // that the label shows the beginning.
    MoveCaret(_isFocused ? from : 0, false);
    if (_characters == before || !IsInScene()) return;
    ShowContent();
    OnValueChanged.Invoke(Content());
}

void InputField::Erase(int direction) {
    // A selection goes whole, whatever the direction. At either end of the text the range is
    // empty, and nothing changes.
    const int other = _selectionStart != _caret ? _selectionStart : std::clamp(_caret + direction, 0, Length());
    Replace(std::min(other, _caret), std::max(other, _caret), {});
}

void InputField::ShowContent() {
    if (Placeholder) Placeholder->SetEnabled(_characters.empty());
    if (!Label) return;
    // Tags have to stay plain characters and the text on one line, because GapAt adds up
    // characters from the first line's origin.
    Label->SetSupportRichText(false);
    Label->SetWrap(false);
    const auto advances = Label->AdvancesOf(Content());
    const auto fits = [&](int first, int end) {
        return std::accumulate(advances.begin() + first, advances.begin() + end, 0.0f) <=
               Label->GetRectTransform()->Rect().Width;
    };
    // Scrolls no further than the caret needs, then back while the whole rest would still fit, so
    // that erasing leaves no needless gap. With room for five equal characters out of ten and the
    // caret at 8, the first shown goes from 0 to 3.
    _firstShown = std::min(_firstShown, _caret);
    while (_firstShown < _caret && !fits(_firstShown, _caret)) ++_firstShown;
    while (_firstShown > 0 && fits(_firstShown - 1, Length())) --_firstShown;
    int end = _caret;
    while (end < Length() && fits(_firstShown, end + 1)) ++end;
    Label->SetContent(Encode(_characters.substr(_firstShown, end - _firstShown)));
}

void InputField::ShowMark(Ref<Image>& mark, bool isVisible, const Color& color, float left, float right) {
    if (!mark && isVisible) {
        mark = SceneObject::Create("Mark", Label->GetTransform())->AddComponent<Image>();
        // Lets the pointer reach what lies under the mark.
        mark->RaycastTarget = false;
    }
    if (mark) mark->SetEnabled(isVisible);
    if (!isVisible) return;
    const TextLayout::Line line = Label->CurrentLayout().Lines().front();
    const float top = Label->OriginOf(line).Y + line.Baseline;
    const Vector2 centre = Label->GetRectTransform()->Rect().Center();
    mark->SetColor(color);
    mark->GetRectTransform()->SetOffsets(Vector2(left, top - line.Bottom) - centre, Vector2(right, top) - centre);
}

// The x of the gap before a character, in the label's own space. An index outside the shown part
// gives the nearer end of it, so a selection that runs on out of view is marked only as far as the
// text shows.
float InputField::GapAt(int index) const {
    const TextLayout& layout = Label->CurrentLayout();
    float x = Label->OriginOf(layout.Lines().front()).X;
    const int count = std::clamp(index - _firstShown, 0, static_cast<int>(layout.Characters().size()));
    for (const TextLayout::Character& character : std::span(layout.Characters()).first(count)) x += character.Advance;
    return x;
}

int InputField::IndexAt(const PointerEventData& data) const {
    const auto point =
        Label ? Label->GetRectTransform()->ScreenToLocalPoint(data.Position, data.PressRaycast.Camera) : std::nullopt;
    if (!point) return _caret;
    // Beyond either end it is one character further, so that a drag scrolls.
    int index = std::max(_firstShown - (point->X < GapAt(_firstShown)), 0);
    // Allows one more than the shown end: there both gaps are equal, so a point beyond them steps
    // once more. With 3 as the first shown, five shown and ten in all, a drag past the right end
    // gives 9, and ShowContent then scrolls. Between characters the nearer gap wins.
    const int last = std::min(Length(), _firstShown + static_cast<int>(Label->CurrentLayout().Characters().size()) + 1);
    while (index < last && point->X > (GapAt(index) + GapAt(index + 1)) / 2) ++index;
    return index;
}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Selectable>()
        .Field("Label", &InputField::Label)
        .Field("Placeholder", &InputField::Placeholder)
        .Field("CharacterLimit", &InputField::CharacterLimit)
        .Field("OnValueChanged", &InputField::OnValueChanged)
        .Field("OnEndEdit", &InputField::OnEndEdit)
        .StoredProperty("Content", &InputField::Content, &InputField::SetContent)
        .StoredProperty("CaretColor", &InputField::CaretColor, &InputField::SetCaretColor)
        .StoredProperty("SelectionColor", &InputField::SelectionColor, &InputField::SetSelectionColor)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace Tavo::inline Engine
