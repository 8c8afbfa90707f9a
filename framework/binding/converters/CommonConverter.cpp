#include "framework/binding/converters/CommonConverter.h"

#include "engine/base/Error.h"
#include "engine/base/value/Convert.h"

namespace Tavo::DataBinding {

Value CommonConverter::To(const Value& data, const Type& convertType) {
    if (data.IsNull()) return {};
    // A texture of a derived class is still a texture: only an exact match would drop it.
    const Type& dataType = data.GetType();
    if (dataType.IsA(convertType) || convertType.Kind() == TypeKind::Any) return data;
    if (convertType.Kind() == TypeKind::Text) return data.ToString();
    try {
        return ChangeType(data, convertType, Culture::Invariant());
    } catch (const Error&) {
        return AcceptsNull(convertType) ? Value() : Value::Of(convertType);
    }
}

}  // namespace Tavo::DataBinding
