#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/containers/List.h"
#include "engine/base/maths/Color.h"
#include "engine/base/object/Shared.h"
#include "engine/render/texture/Texture.h"

namespace Tavo::inline Engine {

/// Shader values by name: what materials and property blocks have in common. Any name may be set. Colours and vectors
/// are the same four numbers, and so are floats and integers the same one.
class PropertySheet {
public:
    /// One named value. It uses the field that suits the way it was set.
    struct Entry {
        std::string Name;
        Vector4 Numbers = {};
        Shared<Engine::Texture> Texture = {};
        List<Vector4> Array = {};

        bool operator==(const Entry&) const = default;
        static void Describe(TypeBuilder<Entry>& type);
    };

    virtual ~PropertySheet() = default;

    /// A name that was never set gives the shader's default on a material, and otherwise zero or null.
    float GetFloat(std::string_view name) const { return GetVector(name).X; }
    int GetInt(std::string_view name) const;
    Color GetColor(std::string_view name) const { return Color(GetVector(name)); }
    Vector4 GetVector(std::string_view name) const;
    Shared<Texture> GetTexture(std::string_view name) const;
    List<Vector4> GetVectorArray(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, const Color& value) { SetVector(name, Vector4(value)); }
    void SetVector(std::string_view name, const Vector4& value) { Edit(name).Numbers = value; }
    void SetTexture(std::string_view name, Shared<Texture> texture) { Edit(name).Texture = std::move(texture); }
    void SetVectorArray(std::string_view name, const List<Vector4>& values) { Edit(name).Array = values; }

    /// Null if the name was never set. Valid until the next change.
    const Entry* Find(std::string_view name) const;
    std::span<const Entry> Entries() const { return _entries.Span(); }

protected:
    virtual Vector4 DefaultOf(std::string_view) const { return {}; }

    List<Entry> _entries;

private:
    Entry& Edit(std::string_view name);
};

}  // namespace Tavo::inline Engine
