#include "framework/binding/core/DataContainer.h"

namespace Tavo::DataBinding {

Dictionary<std::string, std::unique_ptr<DataContainer>> DataContainer::ContextDic;

DataContainer& DataContainer::GetContainer(const std::string& key) {
    if (const auto* found = ContextDic.Find(key)) return **found;
    return *ContextDic.Add(key, std::make_unique<DataContainer>(key));
}

void DataContainer::Bind(const Shared<DataBinder>& binder) {
    DataContainer& container = GetContainer(binder->Container);
    if (binder->IsDestination()) BindDestination(container, binder);
    if (binder->IsSource()) BindSource(container, binder);
}

void DataContainer::UnBind(const Shared<DataBinder>& binder) {
    DataContainer& container = GetContainer(binder->Container);
    if (binder->IsDestination()) UnBindDestination(container, binder);
    if (binder->IsSource()) UnBindSource(container, binder);
}

void DataContainer::BindSource(DataContainer& container, const Shared<DataBinder>& binder) {
    Add(container.GetSources(binder->Key), container, binder);
}

void DataContainer::BindDestination(DataContainer& container, const Shared<DataBinder>& binder) {
    Add(container.GetDestinations(binder->Key), container, binder);
}

void DataContainer::UnBindSource(DataContainer& container, const Shared<DataBinder>& binder) {
    Remove(container.GetSources(binder->Key), binder);
}

void DataContainer::UnBindDestination(DataContainer& container, const Shared<DataBinder>& binder) {
    Remove(container.GetDestinations(binder->Key), binder);
}

void DataContainer::Add(BinderList& list, DataContainer& container, const Shared<DataBinder>& binder) {
    if (list.Contains(binder)) return;
    binder->_dataContainer = &container;
    list.Add(binder);
}

void DataContainer::Remove(BinderList& list, const Shared<DataBinder>& binder) {
    if (!list.Contains(binder)) return;
    binder->_dataContainer = nullptr;
    list.Remove(binder);
}

}  // namespace Tavo::DataBinding
