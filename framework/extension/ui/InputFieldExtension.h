#pragma once

#include "engine/ui/controls/InputField.h"

namespace Tavo::Extension::inline InputFieldExtension {

/// What is typed goes to the field from now on.
inline void Focus(Ref<InputField> inputField) {
    inputField->Select();
    inputField->ActivateInputField();
}

}  // namespace Tavo::Extension::inline InputFieldExtension
