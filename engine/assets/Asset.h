#pragma once

#include <string>

#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

/// Something that is loaded once and referred to from many places: a mesh, a material, a clip, a table. Copying a
/// template shares its assets.
class Asset : public Object {
public:
    /// The file's name without its extension, for an asset that was loaded.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string ToString() const override;

    /// Runs when the stored members are set, after loading and after copying.
    virtual void OnLoaded() {}

    static void Describe(TypeBuilder<Asset>& type);

private:
    std::string _name;
};

/// The base of settings and other assets that are nothing but described fields, written as YAML.
class DataAsset : public Asset {
public:
    static void Describe(TypeBuilder<DataAsset>& type);
};

/// A file's text, from ".csv", ".txt" or ".json".
class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : Text(std::move(text)) {}

    std::string Text;

    static void Describe(TypeBuilder<TextAsset>& type);
};

/// A copy with the same name and stored members, to change without changing what others see.
Shared<Asset> CopyAsset(const Asset& original);

template <std::derived_from<Asset> T>
Shared<T> Instantiate(const Shared<T>& original) {
    return CopyAsset(*original).template As<T>();
}

}  // namespace Tavo::inline Engine
