#include "framework/binding/members/BindableScript.h"

#include "framework/binding/Corvel.h"

namespace Tavo::DataBinding {

const BindMap& BindableScript::BindMap() const {
    if (!_bindMap) _bindMap = &DataBinding::BindMap::GetBindMap(*this);
    return *_bindMap;
}

void BindableScript::OnEnabled() { Corvel::RegisterMap(*this); }

void BindableScript::OnDisabled() { Corvel::DeRegisterMap(*this); }

}  // namespace Tavo::DataBinding
