#pragma once

#include <utility>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/value/Value.h"

namespace Tavo::DataBinding {

/// Turns a value of one type into another for a binder whose value type differs from its source's. One general
/// converter serves every pair of types for which none is registered.
class DataConverter : public Object {
public:
    using TypePair = std::pair<const Type*, const Type*>;

    /// The general converter.
    static const Shared<DataConverter>& Default();
    /// By (source type, target type).
    static Dictionary<TypePair, Shared<DataConverter>> ConverterDic;

    /// The data as a `convertType`, or null.
    virtual Value To(const Value& data, const Type& convertType) = 0;

    /// Replaces any converter registered for that pair.
    static void RegisterConverter(const Type& sourceType, const Type& targetType, Shared<DataConverter> converter);
    /// The converter registered for exactly that pair, else the general one: bases and interfaces do not count.
    static DataConverter& GetConverter(const Type& sourceType, const Type& targetType);
};

}  // namespace Tavo::DataBinding
