/*
 * Finds values by a linear search through the entries. Getters go through `Find` and change
 * nothing, while setters go through `Edit`, which adds the name if it is new.
 */
#include "engine/render/material/PropertySheet.h"

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

int PropertySheet::GetInt(std::string_view name) const { return TruncateTo(GetFloat(name)); }

Vector4 PropertySheet::GetVector(std::string_view name) const {
    const Entry* entry = Find(name);
    // Once an entry exists, its numbers win over the default, even if only a texture or an array
    // was set under that name.
    return entry ? entry->Numbers : DefaultOf(name);
}

Shared<Texture> PropertySheet::GetTexture(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->Texture : nullptr;
}

List<Vector4> PropertySheet::GetVectorArray(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->Array : List<Vector4>();
}

const PropertySheet::Entry* PropertySheet::Find(std::string_view name) const {
    for (const Entry& entry : _entries.Span())
        if (entry.Name == name) return &entry;
    return nullptr;
}

PropertySheet::Entry& PropertySheet::Edit(std::string_view name) {
    for (Entry& entry : _entries.Span())
        if (entry.Name == name) return entry;
    // Adding may move the entries, which ends the life of pointers from `Find`.
    return _entries.Add({std::string(name)});
}

void PropertySheet::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("Name", &Entry::Name)
        .Field("Numbers", &Entry::Numbers)
        .Field("Texture", &Entry::Texture)
        .Field("Array", &Entry::Array);
}

}  // namespace Tavo::inline Engine
