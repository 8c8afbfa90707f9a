#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

/// A load that is under way. It belongs to the main thread.
struct ResourceRequest {
    bool IsDone = false;
    /// What `Resources::Load` gives, once it is done.
    Value Asset;
};

/// A file that a loader turns into an asset.
struct AssetFile {
    std::string Name;  ///< Below the assets folder, with its extension: what errors should name.
    std::string Content;

    /// The name without its extension, as `Resources::Load` takes it.
    std::string Path() const { return Name.substr(0, Name.find('.', Name.rfind('/') + 1)); }
};

/// Assets and templates by path and type. A path lies below the assets folder and has no extension: "UI/UIShop".
///
/// Each is loaded once and kept. A missing one is null, without an error; a fault in a file is logged, once.
/// Main thread only.
namespace Resources {

/// An asset for a class derived from Asset. For SceneObject or a component class, the root of the template or its
/// component of that class.
Value Load(std::string_view path, const Type& type);

template <class T>
auto Load(std::string_view path) {
    using Handle = std::conditional_t<std::is_base_of_v<Asset, T>, Shared<T>, Ref<T>>;
    return Load(path, TypeOf<T>()).template As<Handle>();
}

/// Reads and parses the file on another thread, and builds the resource at the start of a later frame.
Shared<ResourceRequest> LoadAsync(std::string path, const Type& type);

/// The paths of all resources below a folder ("" for all), sorted.
List<std::string> PathsIn(std::string_view folder);

/// Replaces the scene by the one at that path. Throws IOError when there is none.
void LoadScene(std::string_view path);

/// A file by its name with its extension; nothing when there is none.
std::optional<AssetFile> ReadFile(std::string_view name);

/// Adds a folder to search. Its files hide those of earlier folders.
void AddFolder(const std::filesystem::path& folder);

/// Makes a resource that was built in code loadable by a path, ahead of any file: an asset, or a template's root.
void Add(std::string_view path, const Value& resource);

/// Loads files with that extension (".png") as assets of that class. An error that it throws is logged with the
/// file's name. Classes without a loader are read from ".yaml" by reflection.
using Loader = std::function<Shared<Asset>(const AssetFile& file)>;
void AddLoader(const Type& type, std::string extension, Loader loader);

/// Forgets all that is loaded, so that assets go while the systems that they use are still there.
void UnloadAll();
/// Forgets the assets that nothing else holds, so that they go; a later load reads them again. Returns how many.
int UnloadUnused();
/// Forgets the templates that have been destroyed. Returns how many.
int ForgetDestroyed();

}  // namespace Resources

}  // namespace Tavo::inline Engine
