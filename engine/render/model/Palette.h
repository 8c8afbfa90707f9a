#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/containers/Dictionary.h"
#include "engine/base/maths/Color.h"

namespace Tavo::inline Engine {

/// The project's named colours, in the asset "Palette". Any authored colour may be written as one of the names.
class Palette : public DataAsset {
public:
    Dictionary<std::string, Color> Colors;

    static void Describe(TypeBuilder<Palette>& type);
};

}  // namespace Tavo::inline Engine
