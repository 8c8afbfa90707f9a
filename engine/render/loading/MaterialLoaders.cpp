/*
 * Registers how shaders are made from their files and how a material is read from a map.
 * `ReadMaterial` settles the shader first and then hands over the entries one by one: names with a
 * leading underscore become shader properties, and the others change keywords or render state.
 * Each entry is attempted by itself, so that one bad entry does not cost the rest.
 */
#include "engine/render/loading/MaterialLoaders.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/render/material/Material.h"

namespace Tavo::inline Engine {

namespace {

void ReadProperty(const AssetReader& reader, const AssetNode& entry, Material& material) {
    const std::string& name = entry.Key;
    // With no properties to look in, every entry would be reported as unknown.
    if (!material.Shader || material.Shader->Properties().IsEmpty()) return;  // The shader's own fault is logged.
    const ShaderProperty* property = material.Shader->FindProperty(name);
    // A texture's tiling and offset need no declaration: "_MainTex_ST" is accepted as a vector if
    // the material has "_MainTex".
    if (!property && name.ends_with("_ST") && material.HasProperty(name.substr(0, name.size() - 3)))
        return material.SetVector(name, reader.Read<Vector4>(entry));
    if (!property) entry.Fail(fmt::format("The shader has no property \"{}\".", name));
    // This comes before the switch because arrays are read as lists of vectors, whatever their
    // type.
    if (property->ArrayLength > 0) return material.SetVectorArray(name, reader.Read<List<Vector4>>(entry));
    switch (property->Type) {
        case ShaderPropertyType::Color: return material.SetColor(name, reader.Read<Color>(entry));
        case ShaderPropertyType::Vector: return material.SetVector(name, reader.Read<Vector4>(entry));
        case ShaderPropertyType::Texture: return material.SetTexture(name, reader.Read<Shared<Texture>>(entry));
        default: return material.SetFloat(name, reader.Read<float>(entry));
    }
}

void ReadEntry(const AssetReader& reader, const AssetNode& entry, Material& material) {
    const std::string& key = entry.Key;
    // `ReadMaterial` has already read the shader, and neither key is a field to report as unknown.
    if (key == "Shader" || key == "Class") return;
    if (key.starts_with('_')) return ReadProperty(reader, entry, material);
    if (key == "Keywords") {
        for (const AssetNode& keyword : entry.AsList()) material.EnableKeyword(keyword.AsText());
        return;
    }
    // Changes one setting in a copy and puts the whole back, so what earlier entries set is kept.
    RenderState state = material.State();
    if (key == "Blend")
        state.SetBlend(entry.AsText());
    else if (key == "RenderQueue")
        state.Queue = reader.Read<int>(entry);
    else if (key == "Cull")
        state.Cull = reader.Read<CullMode>(entry);
    else if (key == "DepthWrite")
        state.DepthWrite = reader.Read<bool>(entry);
    else if (key == "DepthTest")
        state.DepthTest = reader.Read<bool>(entry);
    else
        entry.Fail(fmt::format("Material has no field \"{}\".", key));
    material.SetState(state);
}

bool ReadMaterial(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    Material& material = target.As<Material>();
    // The shader is looked up first, wherever it stands in the map, because the properties are
    // checked against it. A material that names none gets "Lit".
    const AssetNode* shader = node.Find("Shader");
    AssetReader::Attempt(
        node, [&] { material.Shader = shader ? reader.Read<Shared<Shader>>(*shader) : Shader::Find("Lit"); });
    for (const AssetNode& entry : node.AsMap())
        AssetReader::Attempt(entry, [&] { ReadEntry(reader, entry, material); });
    return true;
}

}  // namespace

void RegisterMaterialLoaders() {
    Resources::AddLoader(TypeOf<Shader>(), ".shader",
                         [](const AssetFile& file) { return Shader::FromText(file.Name, file.Content); });
    AssetReader::AddForm(TypeOf<Material>(), ReadMaterial);
}

}  // namespace Tavo::inline Engine
