/*
 * Resolves what a material draws with: values set on it come first, then `DefaultOf` asks the
 * shader. Render state is kept as ordinary named numbers, which `SetState` writes and `State` lays
 * over the shader's own. A texture's scale and offset share one vector, so setting one half first
 * reads the other. The keyword list stays sorted, because the lookup is a binary search.
 */
#include "engine/render/material/Material.h"

#include <map>

#include "engine/base/Logger.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavo::inline Engine {

namespace {

constexpr std::string_view TransformSuffix = "_ST";

std::string TransformName(std::string_view texture) { return std::string(texture).append(TransformSuffix); }

/// Calls `visit(name, field)` for each part of the state that a property can override.
template <class State, class Visit>
void ForEachStateProperty(State& state, Visit visit) {
    // `State`, `SetState`, `Lerp` and `DefaultOf` all go through this list, so the names stay the
    // same for reading, writing and defaults. The fields differ in type, so visitors must be
    // generic.
    visit("_SrcBlend", state.Source);
    visit("_DstBlend", state.Destination);
    visit("_ZWrite", state.DepthWrite);
    visit("_ZTest", state.DepthTest);
    visit("_Cull", state.Cull);
}

}  // namespace

const Shared<Material>& Material::Default(std::string_view shaderName) {
    // Map nodes do not move when others are added, so `last` and the returned references stay
    // valid.
    static std::map<std::string, Shared<Material>, std::less<>> materials;
    // Renderers ask for one of these each time they draw, and nearly always for the one asked for last.
    static const std::pair<const std::string, Shared<Material>>* last = nullptr;
    if (last && last->first == shaderName) return last->second;
    auto known = materials.find(shaderName);
    if (known == materials.end()) {
        auto material = MakeShared<Material>(Shader::Find(shaderName));
        material->SetName(std::string(shaderName));
        // The material is kept even without a shader, so later calls find it and do not log again.
        if (!material->Shader) Logger::Error(fmt::format("There is no shader '{}'.", shaderName));
        known = materials.emplace(shaderName, std::move(material)).first;
    }
    last = &*known;
    return known->second;
}

bool Material::HasProperty(std::string_view name) const { return Shader && Shader->FindProperty(name); }

Vector2 Material::GetTextureScale(std::string_view name) const { return GetVector(TransformName(name)).XY(); }

void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
    const Vector2 offset = GetTextureOffset(name);
    SetVector(TransformName(name), {scale.X, scale.Y, offset.X, offset.Y});
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    const Vector4 transform = GetVector(TransformName(name));
    return {transform.Z, transform.W};
}

void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
    const Vector2 scale = GetTextureScale(name);
    SetVector(TransformName(name), {scale.X, scale.Y, offset.X, offset.Y});
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(_keywords.begin(), _keywords.end(), keyword);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    if (enabled == IsKeywordEnabled(keyword)) return;
    // The first position whose keyword is not less than this one: where it is, or where it must go
    // to keep the order. With "A" and "C" held, "B" goes in at 1.
    const auto index =
        static_cast<int>(std::lower_bound(_keywords.begin(), _keywords.end(), keyword) - _keywords.begin());
    if (enabled)
        _keywords.Insert(index, std::string(keyword));
    else
        _keywords.RemoveAt(index);
}

int Material::RenderQueue() const {
    return _queue >= 0 ? _queue : Shader ? Shader->Source().State.Queue : Engine::RenderQueue::Geometry;
}

RenderState Material::State() const {
    RenderState state = Shader ? Shader->Source().State : RenderState();
    state.Queue = RenderQueue();
    ForEachStateProperty(state, [this]<class T>(std::string_view name, T& field) {
        // Only values set on this material count. A default that the shader declares for such a
        // name does not change the state.
        if (Find(name)) field = static_cast<T>(GetInt(name));
    });
    return state;
}

void Material::SetState(const RenderState& state) {
    _queue = state.Queue;
    ForEachStateProperty(state, [this](std::string_view name, auto field) { SetInt(name, static_cast<int>(field)); });
}

void Material::Lerp(const Material& start, const Material& end, float t) {
    // Gathered first, since this material may be one of the two.
    std::vector<std::pair<std::string, Vector4>> blended;
    const RenderState state;
    const auto blend = [&](const std::string& name) {
        bool isState = false;
        // State numbers are codes, not amounts: halfway between `Off` (0) and `Back` (2) would be
        // `Front` (1).
        ForEachStateProperty(state, [&](std::string_view stateName, auto) { isState |= name == stateName; });
        // A name that one side never set blends from that side's default. If "_MainTex_ST" is
        // unset and undeclared in `start` and {3, 3, 0, 0} in `end`, `t` = 0.5 gives {2, 2, 0, 0}.
        if (!isState) blended.emplace_back(name, Vector4::Lerp(start.GetVector(name), end.GetVector(name), t));
    };
    for (const Material* side : {&start, &end}) {
        for (const Entry& entry : side->Entries()) blend(entry.Name);
        if (side->Shader)
            for (const ShaderProperty& property : side->Shader->Properties()) blend(property.Name);
    }
    for (const auto& [name, value] : blended) SetVector(name, value);
}

Vector4 Material::DefaultOf(std::string_view name) const {
    if (const ShaderProperty* property = Shader ? Shader->FindProperty(name) : nullptr) return property->Default;
    // A `@texture` line declares no property for its "_ST" uniform, so scale 1 and offset 0 come
    // from here.
    if (name.ends_with(TransformSuffix)) return {1, 1, 0, 0};
    Vector4 value;
    if (Shader)
        ForEachStateProperty(Shader->Source().State, [&](std::string_view stateName, auto field) {
            // For a shader that culls `Back`, an unset and undeclared "_Cull" reads as 2.
            if (name == stateName) value.X = static_cast<float>(field);
        });
    return value;
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Base<Asset>()
        .Field("Shader", &Material::Shader)
        .Field("Keywords", &Material::_keywords, NonPublicAttribute{})
        .Field("RenderQueue", &Material::_queue, NonPublicAttribute{})
        .Field("Values", &Material::_entries, NonPublicAttribute{});
}

}  // namespace Tavo::inline Engine
