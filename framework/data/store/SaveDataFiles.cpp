#include "framework/data/store/SaveDataFiles.h"

#include "engine/platform/system/Files.h"
#include "engine/scene/frame/Tasks.h"
#include "framework/data/json/nodes/JObject.h"
#include "framework/data/store/SaveData.h"
#include "framework/data/store/SaveDataObject.h"

namespace Tavo::Data::Persistent {
namespace {

/// Runs calls of the standard file system, with its errors as ours.
auto OnDisk(auto operation) {
    try {
        return operation();
    } catch (const std::filesystem::filesystem_error& error) {
        throw IOError(error.what());
    }
}

}  // namespace

template <class TModule>
TModule& SaveDataFiles<TModule>::GetModule(std::string_view module) {
    std::string name(module);
    if (const Shared<TModule>* held = ModDic.Find(name)) return **held;

    const std::filesystem::path path = GetSavePath(module);
    const Shared<TModule> read = OnDisk([&] { return exists(path); }) ? Decode(Files::ReadAll(path)) : nullptr;
    return *ModDic.Add(std::move(name), read ? read : MakeShared<TModule>());
}

template <class TModule>
void SaveDataFiles<TModule>::Save(std::string_view module) {
    Files::WriteAll(GetSavePath(module), Encode(GetModule(module)));
}

template <class TModule>
void SaveDataFiles<TModule>::Save() {
    for (const std::string& module : ModDic.Keys()) Save(module);
}

template <class TModule>
void SaveDataFiles<TModule>::Clear(std::string_view module) {
    const std::filesystem::path path = GetSavePath(module);
    Release(module);
    OnDisk([&] { remove(path); });
}

template <class TModule>
void SaveDataFiles<TModule>::Clear() {
    Release();
    OnDisk([] {
        for (const auto& entry : std::filesystem::directory_iterator(SaveData::SavePath()))
            if (!entry.is_directory()) remove(entry.path());
    });
}

template <class TModule>
void SaveDataFiles<TModule>::LoadAsync(std::string_view module, Action onDone) {
    RunAsync([this, name = std::string(module)] { Load(name); }, onDone);
}

template <class TModule>
void SaveDataFiles<TModule>::SaveAsync(std::string_view module, Action onDone) {
    RunAsync([this, name = std::string(module)] { Save(name); }, onDone);
}

template <class TModule>
void SaveDataFiles<TModule>::SaveAsync(Action onDone) {
    RunAsync([this] { Save(); }, onDone);
}

template <class TModule>
void SaveDataFiles<TModule>::RunAsync(std::function<void()> work, Action onDone) {
    PrepareWorker();
    // SaveData may drop this back end while the work is under way.
    Tasks::Run(std::move(work), [self = this->shared_from_this(), onDone](std::exception_ptr error) {
        if (error) std::rethrow_exception(error);
        if (onDone && !onDone.IsExpired()) onDone();
    });
}

template class SaveDataFiles<Json::JObject>;
template class SaveDataFiles<SaveDataObject>;

}  // namespace Tavo::Data::Persistent
