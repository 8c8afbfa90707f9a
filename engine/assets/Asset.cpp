/*
 * Describes the basic asset types to reflection and copies assets.
 */
#include "engine/assets/Asset.h"

#include <fmt/format.h>

#include "engine/reflect/Cloner.h"

namespace Tavo::inline Engine {

std::string Asset::ToString() const { return fmt::format("{} ({})", _name, GetType().Name()); }

void Asset::Describe(TypeBuilder<Asset>& type) { type.Attribute(SharedByCopiesAttribute{}); }

void DataAsset::Describe(TypeBuilder<DataAsset>& type) { type.Base<Asset>(); }

void TextAsset::Describe(TypeBuilder<TextAsset>& type) { type.Base<Asset>().Field("Text", &TextAsset::Text); }

Shared<Asset> CopyAsset(const Asset& original) {
    auto copy = Cloner().Clone(original).As<Asset>();
    // The name is set by hand, since Describe lists no such member. OnLoaded comes last, so that
    // an override finds both the members and the name in place.
    copy->SetName(original.Name());
    copy->OnLoaded();
    return copy;
}

}  // namespace Tavo::inline Engine
