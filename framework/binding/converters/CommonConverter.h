#pragma once

#include "framework/binding/converters/DataConverter.h"

namespace Tavo::DataBinding {

/// The general converter. Data of the target type, or of a class derived from it, passes unchanged, as does any data
/// for a boxed value; anything gives its text form for text; the rest goes through the engine's one conversion table
/// in the invariant culture. It never fails: what does not convert gives the target's default, which is zero for a
/// plain value and null for text, lists and objects.
class CommonConverter : public DataConverter {
public:
    Value To(const Value& data, const Type& convertType) override;
};

}  // namespace Tavo::DataBinding
