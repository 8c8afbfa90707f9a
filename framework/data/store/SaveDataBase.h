#pragma once

#include <filesystem>
#include <string>

#include "framework/data/store/ISaveData.h"

namespace Tavo::Data::Persistent {

/// What the back ends share: the choice between the value route and the object route, and a value's text.
class SaveDataBase : public ISaveData {
public:
    /// The plain value types: text, and every number but the signed byte.
    static const List<const Type*>& ValueTypeDefine();
    static bool IsValueType(const Type& type) { return ValueTypeDefine().Contains(&type); }

protected:
    /// Sets SaveData::EncryptSave, which is the only copy of the flag.
    explicit SaveDataBase(bool encrypt);

    /// Throws ArgumentError for a name that would lead out of the save folder.
    static std::filesystem::path GetSavePath(std::string_view module);
    /// Invariant, and with every digit that is needed to read the value back.
    static std::string TextForm(const Value& value);

    /// Whether objects are kept as JSON. A bare bool or enumeration is no JSON text, so those then go as values.
    virtual bool KeepsJson() const { return true; }

private:
    void Write(std::string_view module, std::string_view key, const Value& value) final;
    std::optional<Value> Read(std::string_view module, std::string_view key, const Type& type) final;

    /// The type as which a `type` takes the value route; null when it takes the object route.
    const Type* ValueRouteOf(const Type& type) const;
};

}  // namespace Tavo::Data::Persistent
