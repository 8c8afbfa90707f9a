#include "framework/binding/core/DataBinder.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/binding/converters/DataConverter.h"
#include "framework/binding/core/BindUpdater.h"
#include "framework/binding/core/DataContainer.h"

namespace Tavo::DataBinding {

const PropertyInfo* DataBinder::ValuePropertyInfo() const {
    if (!_isValuePropertyRead && BinderType()) {
        _valueProperty = BinderType()->FindProperty("Value");
        _isValuePropertyRead = true;
    }
    return _valueProperty;
}

void DataBinder::Bind() {
    const Shared<DataBinder> self = SharedFrom(this);
    // During teardown there is no updater, and nothing left to poll for.
    if (!NeedUpdate())
        AddListener();
    else if (const Ref<BindUpdater> updater = BindUpdater::Ins())
        updater->Add(self);
    DataBinding::DataContainer::Bind(self);
}

void DataBinder::UnBind() {
    const Shared<DataBinder> self = SharedFrom(this);
    if (NeedUpdate()) {
        if (const Ref<BindUpdater> updater = BindUpdater::Ins()) updater->Remove(self);
    } else {
        RemoveListener();
    }
    DataBinding::DataContainer::UnBind(self);
}

void DataBinder::SetDataInternal(const Engine::Value& data) {
    if (data.IsNull()) {
        SetBoxedValue({});
        return;
    }
    const Type& type = *DataType();
    SetBoxedValue(DataConverter::GetConverter(data.GetType(), type).To(data, type));
}

Engine::Value DataBinder::GetDataInternal(const Type& type) {
    const Engine::Value value = BoxedValue();
    if (value.IsNull()) return {};
    return DataConverter::GetConverter(*DataType(), type).To(value, type);
}

void DataBinder::Describe(TypeBuilder<DataBinder>& type) {
    type.Field("Container", &DataBinder::Container)
        .Field("Key", &DataBinder::Key)
        .Field("Direction", &DataBinder::Direction)
        .Field("UpdateType", &DataBinder::UpdateType);
}

}  // namespace Tavo::DataBinding
