/*
 * Finds files in a stack of folders, turns them into assets or template trees, and keeps what it
 * made. A load looks among the loaded resources, then among the failed requests, and only then
 * reads files, either through a TreeBuilder or through a loader or the reflective reader. Parsed
 * documents have a cache of their own, because templates are used inside other templates and
 * LoadAsync fills it ahead of Load. None of this shared state is locked: the background half of
 * LoadAsync touches only its own copies.
 */
#include "engine/assets/Resources.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/assets/AssetReader.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/base/Logger.h"
#include "engine/platform/system/Files.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/frame/Tasks.h"

namespace Tavo::inline Engine::Resources {
namespace {

constexpr const char* DataExtension = ".yaml";
constexpr const char* TemplateExtension = ".template.yaml";
constexpr const char* SceneExtension = ".scene.yaml";

struct FileLoader {
    const Type* AssetType;
    std::string Extension;
    Loader Load;
};

// Searched from the back, so the folder added last wins.
std::vector<std::filesystem::path> folders;
std::vector<FileLoader> loaders;
/// By file name; empty for a file that is missing or does not parse.
std::map<std::string, std::vector<AssetNode>> documents;
/// By path: what has been made from its files, which may hold several classes.
std::map<std::string, std::vector<Value>, std::less<>> loaded;
/// Requests that gave nothing, so that they are neither tried nor reported again.
std::set<std::pair<std::string, const Type*>> failed;

bool StaysInside(std::string_view name) {
    // Judges the text alone: "a/../b" is refused although it ends inside, while "a..b" passes,
    // since only a whole part equal to ".." counts. A zero character would end the name early for
    // the system's file calls.
    const std::filesystem::path path(name);
    return path.is_relative() && name.find('\0') == std::string_view::npos && std::ranges::count(path, "..") == 0;
}

std::optional<std::filesystem::path> Locate(std::string_view name) {
    if (!StaysInside(name)) return std::nullopt;
    // With an error code the check gives false instead of throwing, so a folder that cannot be
    // read is passed over.
    std::error_code ignored;
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        if (is_regular_file(*folder / name, ignored)) return *folder / name;
    return std::nullopt;
}

const std::vector<AssetNode>& DocumentsOf(const std::string& name) {
    // The entry is made before the file is read. If the file is missing or does not parse, the
    // empty entry remains and stops a second attempt. References into a std::map survive later
    // insertions, so builders can hold pointers to these nodes while other files load.
    const auto [at, isNew] = documents.try_emplace(name);
    try {
        if (const auto file = isNew ? ReadFile(name) : std::nullopt) at->second = AssetNode::Parse(file->Content, name);
    } catch (const Error& error) {
        Logger::Error(error.what());
    }
    return at->second;
}

const AssetNode* FindTemplate(const std::string& path) {
    // Only the first document of a template file counts.
    const auto& found = DocumentsOf(path + TemplateExtension);
    return found.empty() ? nullptr : &found.front();
}

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename(); }

Value LoadTemplate(const std::string& path) {
    const AssetNode* document = FindTemplate(path);
    if (!document) return {};
    TreeBuilder builder(FindTemplate);
    Value root = builder.BuildObjects(*document, NameOf(path));
    Add(path, root);  // Before its fields, which may lead back here.
    builder.ReadFields();
    return root;
}

// Walks the documents of one file until one yields an asset of the wanted class. The result is set
// and added before the fields are read, so a reference back to this path finds it, and a fault in
// a field still leaves the asset as far as it was read, without OnLoaded.
Value LoadDataAsset(const std::string& path, const Type& type) {
    Value result;
    for (const AssetNode& document : DocumentsOf(path + DataExtension)) {
        AssetReader::Attempt(document, [&] {
            const Type* written = &type;
            if (const AssetNode* name = document.Find("Class")) {
                written = Registry::Find(name->AsText(), &type);
                if (!written) {
                    // Called only for its error: a name that is no asset class at all is reported,
                    // while a known one just means that this document is skipped.
                    AssetReader::ClassNamed(*name, name->Text, TypeOf<Asset>());
                    return;  // A sound asset of another class.
                }
            }
            result = written->Create();
            Asset& asset = *result.As<Asset*>();
            asset.SetName(NameOf(path));
            Add(path, result);
            AssetReader().Read(document, asset);
            asset.OnLoaded();
        });
        if (!result.IsNull()) break;
    }
    return result;
}

Value LoadAsset(const std::string& path, const Type& type) {
    for (const FileLoader& loader : loaders) {
        // A request for a base class accepts the loader of any class derived from it.
        if (!loader.AssetType->IsA(type) || !Locate(path + loader.Extension)) continue;
        try {
            const Shared<Asset> asset = loader.Load(*ReadFile(path + loader.Extension));
            asset->SetName(NameOf(path));
            Add(path, asset);
            return asset;
        } catch (const AssetError& error) {
            Logger::Error(error.what());
        } catch (const std::exception& error) {
            Logger::Exception(error, path + loader.Extension);
        }
        // A file that its loader rejects ends the search: neither a later loader nor the ".yaml"
        // file is tried in its place.
        return {};
    }
    return LoadDataAsset(path, type);
}

Value FindOrLoad(std::string_view pathView, const Type& type) {
    // Looked at before the failures, so a resource that code adds after a failed load is still
    // found.
    if (const auto known = loaded.find(pathView); known != loaded.end()) {
        for (const Value& resource : known->second)
            if (type.IsInstance(resource.AsObject())) return resource;
    }
    const std::string path(pathView);
    // The type is part of the key: a path that gave no TextAsset may still give a template.
    if (failed.contains({path, &type})) return {};
    // The call goes on after this message. For "../x", Locate refuses the files too, so the result
    // is null and is noted as failed, and the message comes once per type.
    if (!StaysInside(path)) Logger::Error(fmt::format("The path \"{}\" leaves the assets folder.", path));

    Value resource = type == TypeOf<SceneObject>() ? LoadTemplate(path) : LoadAsset(path, type);
    if (resource.IsNull()) failed.emplace(path, &type);
    return resource;
}

}  // namespace

Value Load(std::string_view path, const Type& type) {
    if (type.IsA(TypeOf<Asset>()) || type == TypeOf<SceneObject>()) return FindOrLoad(path, type);
    // A component is never cached by itself. The whole template is loaded, and its root is asked
    // each time.
    const auto root = FindOrLoad(path, TypeOf<SceneObject>()).As<Ref<SceneObject>>();
    return root ? root->GetComponent(type) : nullptr;
}

Shared<ResourceRequest> LoadAsync(std::string path, const Type& type) {
    // Only the ".yaml" document is prepared in the background. A class with a loader of its own is
    // read entirely by Load, in the second step.
    const std::string name = path + (type.IsA(TypeOf<Asset>()) ? DataExtension : TemplateExtension);
    // Located here rather than in the task, because the folder list belongs to the main thread.
    const auto file = documents.contains(name) ? std::nullopt : Locate(name);
    const auto parsed = std::make_shared<std::vector<AssetNode>>();
    auto request = MakeShared<ResourceRequest>();
    // The first function fills the shared vector and the second takes it over. A document that was
    // cached in the meantime is kept, since try_emplace does not replace it and nodes in it may be
    // in use.
    Tasks::Run(
        [=] {
            if (file) *parsed = AssetNode::Parse(Files::ReadAll(*file), name);
        },
        [=, type = &type](const std::exception_ptr&) {
            // A file that failed is read again by Load, which reports it.
            if (!parsed->empty()) documents.try_emplace(name, std::move(*parsed));
            request->Asset = Load(path, *type);
            request->IsDone = true;
        });
    return request;
}

List<std::string> PathsIn(std::string_view folder) {
    // The set sorts the paths and merges those found in several folders or with several
    // extensions.
    std::set<std::string> paths;
    std::error_code ignored;
    for (const auto& root : StaysInside(folder) ? folders : decltype(folders)()) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / folder, ignored)) {
            if (!file.is_regular_file()) continue;
            // Path cuts at the first dot after the last slash, so "UI/Shop.template.yaml" becomes
            // "UI/Shop".
            paths.insert(AssetFile{file.path().lexically_relative(root).generic_string(), {}}.Path());
        }
    }
    return {paths.begin(), paths.end()};
}

void LoadScene(std::string_view path) {
    const auto& found = DocumentsOf(std::string(path) + SceneExtension);
    if (found.empty()) throw IOError(fmt::format("The scene \"{}\" cannot be loaded.", path));

    // The scene is built as one tree, so that its roots can refer to each other.
    TreeBuilder builder(FindTemplate);
    const auto tree = builder.BuildObjects(found.front(), std::string(path));
    // Fields are read while the tree is whole, and the present scene is replaced last, so a
    // missing file leaves it untouched.
    builder.ReadFields();
    List<Ref<SceneObject>> roots;
    for (const Ref<Transform>& root : tree->GetTransform()->Children()) {
        root->SetParent(nullptr, false);
        roots.Add(root->GetSceneObject());
    }
    // The root was only a holder, and it goes after its children have been moved out from under
    // it.
    DestroyImmediate(tree);
    Scene::Replace(roots.Span());
}

std::optional<AssetFile> ReadFile(std::string_view name) {
    const auto file = Locate(name);
    if (!file) return std::nullopt;
    return AssetFile{std::string(name), Files::ReadAll(*file)};
}

void AddFolder(const std::filesystem::path& folder) {
    // Adding a known folder again moves it to the end, where it takes precedence.
    std::erase(folders, folder);
    folders.push_back(folder);
    // The new folder may hold what was missing before, so failures and empty documents are
    // forgotten. Documents and resources that were found stay, even if the new folder has a file
    // of the same name.
    failed.clear();
    std::erase_if(documents, [](const auto& entry) { return entry.second.empty(); });
}

void Add(std::string_view path, const Value& resource) {
    auto& resources = loaded[std::string(path)];
    // The newest comes first, so it is found ahead of an older one of the same class.
    resources.insert(resources.begin(), resource);
}

void AddLoader(const Type& type, std::string extension, Loader loader) {
    loaders.push_back({&type, std::move(extension), std::move(loader)});
}

// Folders and loaders stay, so everything can be loaded again.
void UnloadAll() {
    loaded.clear();
    failed.clear();
    documents.clear();
}

namespace {

// Counts resources, not paths. If a path holds an asset and a destroyed template, the count rises
// by one and the path stays for the asset.
template <class TPredicate>
int Forget(TPredicate isDone) {
    int count = 0;
    for (auto entry = loaded.begin(); entry != loaded.end();) {
        count += static_cast<int>(std::erase_if(entry->second, isDone));
        entry = entry->second.empty() ? loaded.erase(entry) : std::next(entry);
    }
    return count;
}

/// A handle whose target was destroyed.
bool IsGone(const Value& resource) { return resource.IsNull(); }

}  // namespace

int UnloadUnused() {
    return Forget([](const Value& resource) {
        Object* object = resource.AsObject();
        // A count of one means that the cache is the sole owner; weak_from_this adds none itself.
        // Paths are visited in order, so if "B" alone holds "A", a first call drops "B" and the
        // next one "A". Values that do not own their object go only once it is destroyed.
        return IsGone(resource) || (resource.OwnsObject() && object && object->weak_from_this().use_count() == 1);
    });
}

int ForgetDestroyed() { return Forget(IsGone); }

}  // namespace Tavo::inline Engine::Resources
