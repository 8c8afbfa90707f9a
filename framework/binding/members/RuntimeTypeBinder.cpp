#include "framework/binding/members/RuntimeTypeBinder.h"

namespace Tavo::DataBinding {

RuntimeTypeBinder::RuntimeTypeBinder(std::string container, std::string key, DataDirection direction,
                                     Ref<Object> target) {
    Container = std::move(container);
    Key = std::move(key);
    Direction = direction;
    Target = target;
}

void RuntimeTypeBinder::Bind() {
    if (!_isCached) {
        const Type* type = TargetType();
        if (!type) return;
        _isCached = true;
        const auto memberKey = [&](const MemberInfo& member) { return type->Name() + "." + member.Name() + "." + Key; };
        for (const Engine::PropertyInfo* property : TypeCaches::GetTypeProperties(*type))
            _binderCaches.Add(MakeShared<RuntimePropertyBinder>(Container, memberKey(*property), Direction, Target,
                                                                property, nullptr));
        for (const FieldInfo* field : TypeCaches::GetTypeFields(*type))
            _binderCaches.Add(
                MakeShared<RuntimePropertyBinder>(Container, memberKey(*field), Direction, Target, nullptr, field));
    }
    for (const Shared<RuntimePropertyBinder>& binder : _binderCaches) {
        binder->Bind();
        binder->UpdateTarget();
    }
}

void RuntimeTypeBinder::UnBind() {
    for (const Shared<RuntimePropertyBinder>& binder : _binderCaches) binder->UnBind();
}

}  // namespace Tavo::DataBinding
