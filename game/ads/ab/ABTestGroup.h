#pragma once

#include "framework/data/saved/SavedScalar.h"
#include "framework/extension/reflection/ObjectExtension.h"

namespace Tavo::Game {

/// One variant of a test.
class ABTestConfig : public Object {
public:
    std::string Key;
    int Weight = 0;     ///< In the pick at the first launch.
    std::string Value;  ///< Whatever its reader takes it for: a folder, a flag, a prefix.

    static void Describe(TypeBuilder<ABTestConfig>& type);
};

/// One test, whose variant the publisher's remote configuration chooses.
class ABTestGroup : public Object {
public:
    std::string Group;
    std::string SdkKey;                     ///< The remote value that names the variant.
    std::string TestKey;                    ///< If it names a variant, that one is current.
    std::string TestValue;                  ///< If set, it is the value of every variant.
    List<Shared<ABTestConfig>> ConfigList;  ///< At least one; the first is the default.

    Dictionary<std::string, Shared<ABTestConfig>> ConfigDic;
    /// A weighted pick that is made at the first launch and kept. It does not choose the current variant.
    Data::Persistent::sString SaveKey;

    /// Throws for a key that two variants share.
    virtual void Init();

    /// Asks the publisher's SDK each time, whose answer need not name a variant.
    std::string CurrentKey() const;
    /// Null when there is no such variant.
    Shared<ABTestConfig> GetConfig(const std::string& configKey) const;
    Shared<ABTestConfig> CurrentConfig() const { return GetConfig(CurrentKey()); }
    /// The default variant's, when the current key names none.
    std::string CurrentValue() const;

    /// An empty key stands for the current one.
    std::string GetValue(const std::string& configKey = {}, const std::string& defaultValue = {}) const;
    /// An empty value also gives `defaultValue`, and one that is no T the type's default.
    template <class T>
    T GetValue(const std::string& configKey = {}, std::type_identity_t<T> defaultValue = {}) const {
        const std::string text = GetValue(configKey);
        return text.empty() ? defaultValue : Extension::ObjectExtension::CastType<T>(text);
    }

    static void Describe(TypeBuilder<ABTestGroup>& type);
};

}  // namespace Tavo::Game
