#pragma once

#include <climits>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Matrix4x4.h"

namespace Tavo::inline Engine {

class Material;
class MaterialPropertyBlock;
class Mesh;
class Texture;

/// One copy of a mesh, laid out as the vertex shader reads it.
struct DrawInstance {
    Matrix4x4 Transform = Matrix4x4::Identity();
    Color Tint = Color::White();
};

/// All that copies must have in common to be drawn in one call. It only borrows what it points to.
struct DrawState {
    Engine::Mesh* Mesh = nullptr;
    int SubMesh = 0;
    Engine::Material* Material = nullptr;
    const MaterialPropertyBlock* Properties = nullptr;
    Texture* MainTexture = nullptr;  ///< Takes the place of the material's.
    bool ReceivesShadows = false;
    bool IsMirrored = false;

    bool operator==(const DrawState& other) const;
    /// Whether the two draw with the same program, uniforms and textures.
    bool SharesMaterialWith(const DrawState& other) const;
    std::size_t Hash() const;
};

/// What renderers want drawn in one pass, which it orders and merges. It keeps its memory from frame to frame.
class DrawList {
public:
    /// One draw call.
    struct Batch {
        DrawState State;
        int Queue = 0;
        int FirstInstance = 0;
        int InstanceCount = 0;
    };

    /// Empties the list, for a camera that stands and looks so. It will ignore queues above `lastQueue`.
    void Begin(const Vector3& viewPosition, const Quaternion& viewRotation, int lastQueue = INT_MAX);
    const Vector3& ViewPosition() const { return _viewPosition; }
    const Quaternion& ViewRotation() const { return _viewRotation; }

    /// `center` orders transparent things within one queue and sorting order.
    void Add(const DrawState& state, std::span<const DrawInstance> instances, int sortingOrder, const Vector3& center);
    /// The same with `state.Hash()` worked out already, by one who keeps it while the state stays.
    void Add(const DrawState& state, std::size_t hash, std::span<const DrawInstance> instances, int sortingOrder,
             const Vector3& center);
    /// How many additions it holds; two such counts mark what was added between them.
    std::size_t AddedCount() const { return _items.size(); }
    /// Takes again what `other`, begun with the same view, took between two of its counts. Spares the renderers
    /// submitting the same things twice. It reads the copies from `other`, which must stay as it is until this list
    /// is finished.
    void AddFrom(const DrawList& other, std::size_t first, std::size_t end);

    /// Orders by queue, then sorting order, then state if opaque and far to near if not. Equal neighbours merge.
    void Finish();
    std::span<const Batch> Batches() const { return _batches; }
    std::span<const DrawInstance> Instances() const { return _orderedInstances; }

private:
    /// Queue and sorting order, then the state's hash if opaque or nearness if not, packed to compare as integers.
    struct Key {
        std::uint64_t Order;
        std::uint64_t Within;

        auto operator<=>(const Key&) const = default;
    };

    /// One addition. Its copies lie in the list's own pool, or in that of the list it was taken from.
    struct Item {
        DrawList::Key Key;
        DrawList::Batch Batch;
        const std::vector<DrawInstance>* Pool;
    };

    /// The additions of one key, in the order they came, linked through `_nextOfItem`.
    struct Group {
        DrawList::Key Key;
        std::size_t FirstItem;
        std::size_t LastItem;
    };

    /// Takes the hash from `hash` if given, or works it out if it is needed.
    void AddState(const DrawState& state, const std::size_t* hash, std::span<const DrawInstance> instances,
                  int sortingOrder, const Vector3& center);
    /// Puts each addition in the group of its key.
    void GroupItems();

    Vector3 _viewPosition;
    Quaternion _viewRotation;
    int _lastQueue = INT_MAX;
    std::vector<Item> _items;  ///< In the order they came.
    std::vector<Group> _groups;
    std::vector<std::size_t> _nextOfItem;
    std::vector<std::uint32_t> _groupSlots;  ///< A table of keys to groups, open addressing; 0 is an empty slot.
    std::vector<DrawInstance> _instances;
    std::vector<Batch> _batches;
    std::vector<DrawInstance> _orderedInstances;
};

}  // namespace Tavo::inline Engine
