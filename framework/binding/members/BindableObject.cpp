#include "framework/binding/members/BindableObject.h"

namespace Tavo::DataBinding {

const BindMap& BindableObject::BindMap() const {
    if (!_bindMap) _bindMap = &DataBinding::BindMap::GetBindMap(*this);
    return *_bindMap;
}

}  // namespace Tavo::DataBinding
