#include "engine/reflect/TypeOf.h"

namespace Tavo::inline Engine {

template <>
TypeShape Detail::ShapeOf<void>() {
    TypeShape shape;
    shape.Info = &typeid(void);
    shape.Kind = TypeKind::Void;
    return shape;
}

template const Type& TypeOf<bool>();
template const Type& TypeOf<int>();
template const Type& TypeOf<std::int64_t>();
template const Type& TypeOf<float>();
template const Type& TypeOf<double>();
template const Type& TypeOf<std::string>();
template const Type& TypeOf<const Type*>();
template const Type& TypeOf<Value>();
template const Type& TypeOf<List<Value>>();
template const Type& TypeOf<Object>();
template const Type& TypeOf<Ref<Object>>();
template const Type& TypeOf<Shared<Object>>();

}  // namespace Tavo::inline Engine
