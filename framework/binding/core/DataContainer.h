#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/containers/Dictionary.h"
#include "framework/binding/core/DataBinder.h"

namespace Tavo::DataBinding {

/// The binders of one container key, by data key, in the order in which they were bound. Containers are made on first
/// use and live for the whole run.
class DataContainer {
public:
    static constexpr std::string_view Default = "Default";

    using BinderList = List<Shared<DataBinder>>;

    std::string Key;
    Dictionary<std::string, BinderList> DestinationDic;
    Dictionary<std::string, BinderList> SourceDic;

    /// Every container, by key.
    static Dictionary<std::string, std::unique_ptr<DataContainer>> ContextDic;

    explicit DataContainer(std::string key) : Key(std::move(key)) {}

    /// The container of that key, made when missing.
    static DataContainer& GetContainer(const std::string& key);

    /// Adds the binder to its `Container` under its key: to the destinations if it is one, then to the sources.
    static void Bind(const Shared<DataBinder>& binder);
    static void UnBind(const Shared<DataBinder>& binder);
    /// A binder that is already listed stays where it is.
    static void BindSource(DataContainer& container, const Shared<DataBinder>& binder);
    static void BindDestination(DataContainer& container, const Shared<DataBinder>& binder);
    static void UnBindSource(DataContainer& container, const Shared<DataBinder>& binder);
    static void UnBindDestination(DataContainer& container, const Shared<DataBinder>& binder);

    /// The list of the key, made empty when missing. Binding may move it, so hold it only while nothing binds.
    BinderList& GetSources(const std::string& key) { return SourceDic.FindOrAdd(key); }
    BinderList& GetDestinations(const std::string& key) { return DestinationDic.FindOrAdd(key); }

    /// The key's current value: that of its first source of exactly this value type, or else its first source's
    /// converted. The default of T when the key has no source or the conversion gives null.
    template <class T>
    T GetData(const std::string& key);
    template <class T>
    static T GetData(const std::string& containerKey, const std::string& key) {
        return GetContainer(containerKey).GetData<T>(key);
    }

private:
    static void Add(BinderList& list, DataContainer& container, const Shared<DataBinder>& binder);
    static void Remove(BinderList& list, const Shared<DataBinder>& binder);
};

}  // namespace Tavo::DataBinding
