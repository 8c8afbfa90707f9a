/*
 * Asks the UI controller to show the authored page type, with the authored strings as its
 * arguments.
 */
#include "game/ui/buttons/UIButtonShowUI.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void UIButtonShowUI::OnClickImpl() {
    // An empty list of arguments is fine; only a null one stops the click.
    if (!Args || !Type.Type()) return;
    const List<Value> args(Args->begin(), Args->end());
    UI()->Show(*Type.Type(), args.Span());
}

void UIButtonShowUI::Describe(TypeBuilder<UIButtonShowUI>& type) {
    type.Base<UIButton>()
        .Field("Type", &UIButtonShowUI::Type, Reflection::TypeReferenceAttribute(TypeOf<UIPage>()))
        .Field("Args", &UIButtonShowUI::Args);
}

}  // namespace Tavo::Game
