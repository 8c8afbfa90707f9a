#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

/// The key of that group's current variant. Throws when there is no such group.
std::string CurrentABTestKey(const std::string& groupKey);

template <class T>
struct ABTestValueReferenceData {
    std::string ConfigKey;
    T RefValue{};
    bool IsCurrentConfig = false;  ///< Whether it matched when it was last looked at.

    static void Describe(TypeBuilder<ABTestValueReferenceData>& type) {
        using Self = ABTestValueReferenceData;
        type.Field("ConfigKey", &Self::ConfigKey)
            .Field("RefValue", &Self::RefValue)
            .Field("IsCurrentConfig", &Self::IsCurrentConfig);
    }
};

/// A field whose value an A/B test may choose.
template <class T>
struct ABTestValueReference {
    bool EnableAbTest = false;
    std::string GroupKey;
    T DefaultValue{};
    Engine::List<ABTestValueReferenceData<T>> List;

    /// Of the first row for the group's current variant, or else the default.
    T& GetValue() {
        if (!EnableAbTest) return DefaultValue;
        for (ABTestValueReferenceData<T>& row : List) {
            row.IsCurrentConfig = row.ConfigKey == CurrentABTestKey(GroupKey);
            if (row.IsCurrentConfig) return row.RefValue;
        }
        return DefaultValue;
    }

    const T& GetDefaultValue() const { return DefaultValue; }

    static void Describe(TypeBuilder<ABTestValueReference>& type) {
        using Self = ABTestValueReference;
        type.Field("EnableAbTest", &Self::EnableAbTest)
            .Field("GroupKey", &Self::GroupKey)
            .Field("DefaultValue", &Self::DefaultValue)
            .Field("List", &Self::List);
    }
};

}  // namespace Tavo::Game
