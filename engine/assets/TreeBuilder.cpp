/*
 * Turns parsed documents into a tree of objects in two passes. BuildObjects walks the entries,
 * applies templates, creates children and components, and queues each component's node in
 * _pending; ReadFields then reads the queued nodes in order. A template's nodes are queued before
 * those of the document that uses it, so the user's values are read last and win. Faults are
 * caught entry by entry, which keeps one bad entry from stopping its neighbours. The queue points
 * into the documents, which must stay in place until ReadFields is done.
 */
#include "engine/assets/TreeBuilder.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/AssetReader.h"
#include "engine/base/maths/Vector3Int.h"
#include "engine/base/text/NumberText.h"
#include "engine/scene/Layers.h"

namespace Tavo::inline Engine {
namespace {

/// Copies of one object in rows, centred on its position.
struct Grid {
    Vector3Int Count{1, 1, 1};
    Vector3 Step = Vector3::One();

    static void Describe(TypeBuilder<Grid>& type) { type.Field("Count", &Grid::Count).Field("Step", &Grid::Step); }
};

/// One copy of an object, relative to its position.
struct Place {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float Yaw = 0;
    float Scale = 1;

    static void Describe(TypeBuilder<Place>& type) {
        type.Field("X", &Place::X)
            .Field("Y", &Place::Y)
            .Field("Z", &Place::Z)
            .Field("Yaw", &Place::Yaw)
            .Field("Scale", &Place::Scale);
    }
};

// "Places" wins if both are written, and an empty list there makes no copy at all. With neither,
// one neutral place lets AddChildren treat a plain child like any other.
List<Place> PlacesOf(const AssetNode& node) {
    if (const AssetNode* places = node.Find("Places")) return AssetReader().Read<List<Place>>(*places);
    const AssetNode* gridNode = node.Find("Grid");
    if (!gridNode) return {Place()};

    constexpr double maxCells = 100'000;
    const auto [count, step] = AssetReader().Read<Grid>(*gridNode);
    // The product is taken in double, since 65,536 × 65,536 cells would not fit an int and could
    // slip past the limit.
    if (std::min({count.X, count.Y, count.Z}) < 1 || 1.0 * count.X * count.Y * count.Z > maxCells)
        gridNode->Fail("A grid has from 1 to 100,000 cells.");
    // Centres the row: four cells of size 2 lie at -3, -1, 1 and 3.
    const auto offset = [](int index, int cells, float size) { return (index - (cells - 1) * 0.5f) * size; };
    List<Place> places;
    // X runs fastest, then Z, then Y, and the children are created in this order.
    for (int y = 0; y < count.Y; ++y)
        for (int z = 0; z < count.Z; ++z)
            for (int x = 0; x < count.X; ++x)
                places.Add({offset(x, count.X, step.X), offset(y, count.Y, step.Y), offset(z, count.Z, step.Z)});
    return places;
}

}  // namespace

Ref<SceneObject> TreeBuilder::BuildObjects(const AssetNode& document, std::string name) {
    const auto root = SceneObject::CreateOutsideScene(std::move(name));
    // A fault is caught here, so the caller gets a root in any case, perhaps with less below it.
    AssetReader::Attempt(document, [&] { ApplyDocument(document, root); });
    return root;
}

void TreeBuilder::ReadFields() {
    // The queue is emptied before the first read, so a second call has nothing to do.
    for (const PendingFields& fields : std::exchange(_pending, {})) {
        const AssetReader reader(fields.Target->GetTransform(), fields.Root);
        AssetReader::Attempt(*fields.Node, [&] { reader.Read(*fields.Node, *fields.Target); });
    }
}

void TreeBuilder::ApplyDocument(const AssetNode& document, Ref<SceneObject> object) {
    // Called for its check: a document that is no map fails here, before it is pushed. Apply
    // catches the faults of single entries, so the pop below is reached.
    document.AsMap();
    _openDocuments.push_back(&document);
    // The document's own object becomes the root for its entries, so a template's fields are read
    // against the template and not against the tree around it.
    Apply(document, object, object->GetTransform());
    _openDocuments.pop_back();
}

void TreeBuilder::Apply(const AssetNode& node, Ref<SceneObject> object, Ref<Transform> root) {
    // The template comes first wherever it is written, since everything else changes what it gives.
    if (const AssetNode* path = node.Find("Template"))
        AssetReader::Attempt(*path, [&] { ApplyTemplate(*path, object); });
    for (const AssetNode& entry : node.AsMap()) AssetReader::Attempt(entry, [&] { ApplyEntry(entry, object, root); });
}

void TreeBuilder::ApplyTemplate(const AssetNode& path, Ref<SceneObject> object) {
    const AssetNode* document = _findTemplate(path.AsText());
    if (!document) path.Fail(fmt::format("There is no template at \"{}\".", path.Text));
    // Compares addresses, which works because the finder gives the same document for the same
    // path. If A uses B and B uses A, the list holds A and B when A comes up again. Using a
    // template twice side by side is fine, as it is popped in between.
    if (std::ranges::count(_openDocuments, document) > 0)
        path.Fail(fmt::format("The template \"{}\" contains itself.", path.Text));

    // A file's root is named after the file, whatever it is a variant of.
    const std::string ownName = object->Name();
    // A root built as "UIShop" from the template "UI/Panel" is called "Panel" for a while and then
    // gets its name back. A child without a name keeps what the template gives.
    object->SetName(std::filesystem::path(path.Text).filename());
    ApplyDocument(*document, object);
    if (!ownName.empty()) object->SetName(ownName);
}

void TreeBuilder::ApplyEntry(const AssetNode& entry, Ref<SceneObject> object, Ref<Transform> root) {
    const AssetReader reader;
    const Ref<Transform> transform = object->GetTransform();
    const std::string& key = entry.Key;
    // Apply and AddChildren deal with these; without this line they would be read as members of
    // the object.
    if (key == "Template" || key == "Grid" || key == "Places") return;

    if (key == "Position") {
        transform->SetLocalPosition(reader.Read<Vector3>(entry));
    } else if (key == "Rotation") {
        transform->SetLocalRotation(reader.Read<Quaternion>(entry));
    } else if (key == "Scale") {
        transform->SetLocalScale(reader.Read<Vector3>(entry));
    } else if (key == "Layer" && !TryParseNumber<int>(entry.AsText())) {
        // Only a layer that is not a number comes here; a number is read as a plain member below.
        const int layer = Layers::NameToLayer(entry.Text);
        if (layer < 0) entry.Fail(fmt::format("There is no layer named \"{}\".", entry.Text));
        object->SetLayer(layer);
    } else if (key == "Components") {
        for (const AssetNode& component : entry.AsMap())
            AssetReader::Attempt(component, [&] { AddComponent(component, object, root); });
    } else if (key == "Children") {
        for (const AssetNode& child : entry.AsList())
            AssetReader::Attempt(child, [&] { AddChildren(child, transform, root); });
    } else if (key == "Overrides") {
        for (const AssetNode& changes : entry.AsMap()) {
            AssetReader::Attempt(changes, [&] {
                // The path starts at this object and finds only what exists already: the
                // template's objects, and children written above this entry. The root is passed on
                // unchanged, so new fields are read against the document that writes them.
                const auto descendant = transform->Find(changes.Key);
                if (!descendant) changes.Fail(fmt::format("There is no object at \"{}\".", changes.Key));
                Apply(changes, descendant->GetSceneObject(), root);
            });
        }
    } else {
        reader.ReadMember(entry, *object);
    }
}

void TreeBuilder::AddComponent(const AssetNode& entry, Ref<SceneObject> object, Ref<Transform> root) {
    const auto [name, index] = SplitComponentName(entry.Key);
    const Type& type = AssetReader::ClassNamed(entry, name, TypeOf<Component>());
    auto present = object->GetComponents(type);
    // GetComponents also gives derived classes, but the index counts components of exactly this
    // class.
    present.RemoveAll([&](const Ref<Component>& component) { return component->GetType() != type; });
    // With one such component present, index 0 changes it and index 1 adds another. Its fields
    // wait until all objects exist.
    _pending.push_back({&entry, present.HasIndex(index) ? present[index] : object->AddComponent(type), root});
}

void TreeBuilder::AddChildren(const AssetNode& node, Ref<Transform> parent, Ref<Transform> root) {
    node.AsMap();
    // The whole node is applied anew for each place, so every copy has its own components and
    // children.
    for (const Place& place : PlacesOf(node)) {
        const auto child = SceneObject::Create({}, parent);
        Apply(node, child, root);
        if (child->Name().empty()) child->SetName("Object");

        const Ref<Transform> transform = child->GetTransform();
        // Done after Apply, because the place adds to what the node and its template set: a
        // position of 5 and a place at 2 give 7, and scales multiply. The yaw stands in front, so
        // it turns the copy about its parent's vertical axis.
        transform->SetLocalPosition(transform->LocalPosition() + Vector3(place.X, place.Y, place.Z));
        transform->SetLocalRotation(Quaternion::Euler(0, place.Yaw, 0) * transform->LocalRotation());
        transform->SetLocalScale(transform->LocalScale() * place.Scale);
    }
}

}  // namespace Tavo::inline Engine
