/*
 * Reads and writes one property in one material slot of a renderer, through a property block, the
 * renderer's own material or the shared one. Cache must bind the renderer first: unbound, reads
 * give zero or false and writes do nothing. Vectors go by ModeForNumbers, which outside play picks
 * Shared whatever Mode says, while keywords go by Mode itself.
 */
#include "framework/tween/catalogue/material/TweenMaterialData.h"

#include "engine/render/material/Material.h"
#include "engine/scene/frame/Application.h"

namespace Tavo::Velora {

TweenMaterialData& TweenMaterialData::Cache(Ref<Engine::Renderer> renderer) {
    // The block was fetched from the old renderer, and its contents would otherwise be written to
    // the new one.
    if (renderer != Renderer) Block.reset();
    Renderer = renderer;
    return *this;
}

TweenMaterialMode TweenMaterialData::ModeForNumbers() const {
    return Application::IsPlaying() ? Mode : TweenMaterialMode::Shared;
}

Engine::Material* TweenMaterialData::MaterialIn(TweenMaterialMode mode) const {
    if (!IsBound()) return nullptr;
    switch (mode) {
        case TweenMaterialMode::Property:
        // Property mode comes here for vector reads and for keywords, as the block is used for
        // vector writes alone.
        case TweenMaterialMode::Instance: return &*Renderer->Materials()[Index];
        case TweenMaterialMode::Shared: return &*Renderer->SharedMaterials[Index];
    }
    return nullptr;
}

Engine::Vector4 TweenMaterialData::GetVector() const {
    const Engine::Material* material = MaterialIn(ModeForNumbers());
    return material ? material->GetVector(Property) : Engine::Vector4::Zero();
}

void TweenMaterialData::SetVector(const Engine::Vector4& vector) {
    if (IsBound() && ModeForNumbers() == TweenMaterialMode::Property) {
        // Starting from the renderer's present block keeps its other values when the block is set
        // again below.
        if (!Block) Block = Renderer->GetPropertyBlock(Index);
        Block->SetVector(Property, vector);
        Renderer->SetPropertyBlock(*Block, Index);
    } else if (Engine::Material* material = MaterialIn(ModeForNumbers())) {
        material->SetVector(Property, vector);
    }
}

bool TweenMaterialData::GetKeyword() const {
    const Engine::Material* material = MaterialIn(Mode);
    return material && material->IsKeywordEnabled(Property);
}

void TweenMaterialData::SetKeyword(bool isEnabled) {
    if (Engine::Material* material = MaterialIn(Mode)) material->SetKeyword(Property, isEnabled);
}

void TweenMaterialData::Reset() {
    *this = {};
    // Has to follow the assignment, which would overwrite it.
    Index = -1;
}

void TweenMaterialData::Describe(TypeBuilder<TweenMaterialData>& type) {
    type.Field("Mode", &TweenMaterialData::Mode)
        .Field("Index", &TweenMaterialData::Index)
        .Field("Property", &TweenMaterialData::Property);
}

}  // namespace Tavo::Velora
