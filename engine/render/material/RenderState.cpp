/*
 * Turns a blend name into factors, depth write and queue by a search through a small table.
 */
#include "engine/render/material/RenderState.h"

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

void RenderState::SetBlend(std::string_view name) {
    using enum BlendFactor;
    static constexpr struct {
        std::string_view Name;
        BlendFactor Source, Destination;
    } presets[] = {{"Opaque", One, Zero},
                   {"Alpha", SrcAlpha, OneMinusSrcAlpha},
                   {"Premultiplied", One, OneMinusSrcAlpha},
                   {"Additive", SrcAlpha, One},
                   {"Multiply", DstColor, Zero}};
    const auto preset = std::ranges::find_if(presets, [name](const auto& row) { return row.Name == name; });
    // Thrown before any field is written, so a wrong name leaves the state as it was.
    if (preset == std::end(presets)) throw FormatError(fmt::format("There is no blend named '{}'.", name));
    Source = preset->Source;
    Destination = preset->Destination;
    // "Opaque" writes depth in queue 2000; the other blends do not, and go to 3000. Depth test and
    // culling stay as they are.
    DepthWrite = name == "Opaque";
    Queue = DepthWrite ? RenderQueue::Geometry : RenderQueue::Transparent;
}

}  // namespace Tavo::inline Engine
