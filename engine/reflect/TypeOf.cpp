/*
 * Gives void a shape of its own, since the general ShapeOf takes sizeof(T), and compiles the
 * common Define instances once.
 */
#include "engine/reflect/TypeOf.h"

namespace Tavo::inline Engine {

template <>
TypeShape Detail::ShapeOf<void>() {
    TypeShape shape;
    shape.Info = &typeid(void);
    shape.Kind = TypeKind::Void;
    return shape;
}

// The header declares these instances extern, so dropping one here while its declaration stays
// leaves callers with an unresolved symbol at link time.
template const Type& Detail::Define<bool>();
template const Type& Detail::Define<int>();
template const Type& Detail::Define<std::int64_t>();
template const Type& Detail::Define<float>();
template const Type& Detail::Define<double>();
template const Type& Detail::Define<std::string>();
template const Type& Detail::Define<const Type*>();
template const Type& Detail::Define<Value>();
template const Type& Detail::Define<List<Value>>();
template const Type& Detail::Define<Object>();
template const Type& Detail::Define<Ref<Object>>();
template const Type& Detail::Define<Shared<Object>>();

}  // namespace Tavo::inline Engine
