#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/containers/Dictionary.h"
#include "framework/data/store/SaveDataBase.h"

namespace Tavo::Data::Persistent {

/// A back end that keeps each module in a file of its own, and in memory as a TModule from its first use on.
///
/// A file that cannot be decoded throws at every use of its module, and so is never overwritten. Clear deletes every
/// file in the save folder. The asynchronous forms need the back end to be held by a `std::shared_ptr`.
template <class TModule>
class SaveDataFiles : public SaveDataBase, public std::enable_shared_from_this<SaveDataFiles<TModule>> {
public:
    using ISaveData::LoadAsync;

    void Load(std::string_view module = DefaultModule) override { GetModule(module); }
    void LoadAsync(std::string_view module, Action onDone) override;
    void Save(std::string_view module) override;
    void Save() override;
    void SaveAsync(std::string_view module, Action onDone) override;
    void SaveAsync(Action onDone) override;
    void Clear(std::string_view module) override;
    void Clear() override;
    void Release() override { ModDic.Clear(); }
    void Release(std::string_view module) override { ModDic.Remove(std::string(module)); }

protected:
    using SaveDataBase::SaveDataBase;

    TModule& GetModule(std::string_view module);

    /// Null for a file that is to count as missing.
    virtual Shared<TModule> Decode(const std::string& file) const = 0;
    virtual std::string Encode(const TModule& module) const = 0;
    /// Does on the main thread what Decode and Encode could not do on another.
    virtual void PrepareWorker() const {}

private:
    void RunAsync(std::function<void()> work, Action onDone);

    Dictionary<std::string, Shared<TModule>> ModDic;
};

}  // namespace Tavo::Data::Persistent
