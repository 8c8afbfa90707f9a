#include "framework/binding/converters/DataConverter.h"

#include "framework/binding/converters/CommonConverter.h"

namespace Tavo::DataBinding {

Dictionary<DataConverter::TypePair, Shared<DataConverter>> DataConverter::ConverterDic;

const Shared<DataConverter>& DataConverter::Default() {
    static const Shared<DataConverter> common = MakeShared<CommonConverter>();
    return common;
}

void DataConverter::RegisterConverter(const Type& sourceType, const Type& targetType, Shared<DataConverter> converter) {
    ConverterDic.Set({&sourceType, &targetType}, std::move(converter));
}

DataConverter& DataConverter::GetConverter(const Type& sourceType, const Type& targetType) {
    if (const auto* found = ConverterDic.Find({&sourceType, &targetType})) return **found;
    return *Default();
}

}  // namespace Tavo::DataBinding
