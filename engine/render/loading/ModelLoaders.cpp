/*
 * Loads models and baked meshes from the same kind of file, and adds written forms for palette
 * colours, model parts and meshes. A model file becomes a tree of parts, each tried out as it is
 * read. A mesh file goes through the model of the same path and is then baked, while a mesh
 * written in place is baked straight from its part.
 */
#include "engine/render/loading/ModelLoaders.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/model/ModelBaker.h"
#include "engine/render/model/Palette.h"

namespace Tavo::inline Engine {

namespace {

constexpr const char* ModelExtension = ".model.yaml";

bool ReadPaletteColor(const AssetReader&, const AssetNode& node, ValueRef target) {
    // Only a scalar can be a colour's name, so the palette is not loaded for other nodes. An
    // unknown name leaves the target untouched.
    const auto palette = node.IsScalar() ? Resources::Load<Palette>("Palette") : nullptr;
    if (!palette || !palette->Colors.ContainsKey(node.Text)) return false;
    target.As<Color>() = palette->Colors[node.Text];
    return true;
}

/// Tries the primitive out, so that a bad one is reported with its line and the rest of the model still bakes.
bool ReadPart(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    for (const AssetNode& entry : node.AsMap()) {
        AssetReader::Attempt(entry, [&] {
            if (entry.IsEmpty()) entry.Fail("The value is missing. A colour that begins with # needs quotes.");
            reader.ReadMember(entry, target);
        });
    }
    ModelPart& part = target.As<ModelPart>();
    try {
        // The faces are thrown away here; the call is made for the ArgumentError that bad measures
        // raise.
        part.Faces();
    } catch (const ArgumentError& error) {
        // Resets only the primitive's share of the part and keeps the other members. It comes
        // before the report, so that baking does not meet the same error again.
        static_cast<Primitive&>(part) = {};
        node.Fail(error.what());
    }
    return true;
}

Shared<Model> LoadModel(const AssetFile& file) {
    // Names the files being loaded at this moment, across nested calls. If A contains B and B
    // contains A, the second load of A finds its name here and stops the endless recursion.
    static List<std::string> open;
    if (open.Contains(file.Name)) throw FormatError("The model contains itself.");
    auto model = MakeShared<Model>();
    const std::vector<AssetNode> documents = AssetNode::Parse(file.Content, file.Name);
    // Added only after parsing, so that a file that cannot be parsed leaves no name behind.
    open.Add(file.Name);
    for (const AssetNode& document : documents)
        AssetReader::Attempt(document, [&] { AssetReader().Read(document, ValueRef::Of(model->Root)); });
    open.PopBack();
    return model;
}

Shared<Mesh> LoadMesh(const AssetFile& file) {
    const auto model = Resources::Load<Model>(file.Path());
    // Without a model the mesh is empty, not null.
    return MakeShared<Mesh>(model ? BakeModel(model->Root) : Geometry());
}

/// A mesh that is written in place is a model part, unless it lists its vertices.
bool ReadBakedMesh(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    if (node.Find("Vertices")) return false;
    target.As<Mesh>().SetGeometry(BakeModel(reader.Read<ModelPart>(node)));
    return true;
}

}  // namespace

void RegisterModelLoaders() {
    // One extension serves two types: the type asked for decides whether the tree or the baked
    // mesh comes back.
    Resources::AddLoader(TypeOf<Model>(), ModelExtension, LoadModel);
    Resources::AddLoader(TypeOf<Mesh>(), ModelExtension, LoadMesh);
    AssetReader::AddForm(TypeOf<Color>(), ReadPaletteColor);
    AssetReader::AddForm(TypeOf<ModelPart>(), ReadPart);
    AssetReader::AddForm(TypeOf<Mesh>(), ReadBakedMesh);
}

}  // namespace Tavo::inline Engine
