#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetNode.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

/// Builds the objects of a template or a scene outside the scene. Private to engine/assets; the way in is Resources.
///
/// All objects and components are made first and their fields read afterwards, so a field can refer to anything in the
/// tree, and templates can refer to each other. Faults are logged, and the rest is still built.
class TreeBuilder {
public:
    /// Gives the document of the template at a path, which must outlive the builder; null when there is none.
    using TemplateFinder = std::function<const AssetNode*(const std::string& path)>;

    explicit TreeBuilder(TemplateFinder findTemplate) : _findTemplate(std::move(findTemplate)) {}

    Ref<SceneObject> BuildObjects(const AssetNode& document, std::string name);
    void ReadFields();

private:
    struct PendingFields {
        const AssetNode* Node;
        Ref<Component> Target;
        Ref<Transform> Root;
    };

    void ApplyDocument(const AssetNode& document, Ref<SceneObject> object);
    void Apply(const AssetNode& node, Ref<SceneObject> object, Ref<Transform> root);
    void ApplyEntry(const AssetNode& entry, Ref<SceneObject> object, Ref<Transform> root);
    void ApplyTemplate(const AssetNode& path, Ref<SceneObject> object);
    void AddComponent(const AssetNode& entry, Ref<SceneObject> object, Ref<Transform> root);
    void AddChildren(const AssetNode& node, Ref<Transform> parent, Ref<Transform> root);

    TemplateFinder _findTemplate;
    std::vector<const AssetNode*> _openDocuments;
    std::vector<PendingFields> _pending;
};

}  // namespace Tavo::inline Engine
