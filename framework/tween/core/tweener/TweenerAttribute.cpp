#include "framework/tween/core/tweener/TweenerAttribute.h"

#include "engine/base/value/Value.h"

namespace Tavo::Velora {

void RegisterTweeners(const char* group, std::initializer_list<TweenerRow> rows) {
    // Most tweeners have no Describe of their own to carry the attribute, so it is added from outside.
    for (const TweenerRow& row : rows) {
        TypeBuilder<Object>(const_cast<Type&>(row.Class))
            .Attribute(TweenerAttribute(row.DisplayName, group, row.IconName, row.Order));
    }
}

}  // namespace Tavo::Velora
