/*
 * Samples colour and alpha separately through one template, then puts the alpha into the colour.
 * The search needs each list sorted by time, and the two lists may differ in length and times.
 */
#include "engine/base/maths/Gradient.h"

#include <fmt/format.h>

#include "engine/base/Hash.h"

namespace Tavo::inline Engine {

namespace {

template <class Key, class Level>
Level Sample(const List<Key>& keys, Level Key::*level, float time, GradientMode mode) {
    // The defaults of the key type supply white and an alpha of 1.
    if (keys.Count() == 0) return Key{}.*level;
    // Finds the first key at or after the time, which is the one that Fixed returns.
    const auto next = std::ranges::lower_bound(keys, time, {}, &Key::Time);
    if (next == keys.end()) return *(next - 1).*level;
    if (next == keys.begin() || mode == GradientMode::Fixed) return *next.*level;
    const Key& before = *(next - 1);
    // The key before is strictly earlier than the time, so the two times differ even if the list
    // repeats one. Keys at 0.2 and 0.6 blend by 0.25 at time 0.3.
    return before.*level + (*next.*level - before.*level) * Mathf::InverseLerp(before.Time, next->Time, time);
}

}  // namespace

Gradient Gradient::Between(const Color& start, const Color& end) {
    // The alpha inside the colour keys is ignored, so it gets keys of its own.
    return {{{start, 0}, {end, 1}}, {{start.A, 0}, {end.A, 1}}};
}

Color Gradient::Evaluate(float time) const {
    return Sample(ColorKeys, &GradientColorKey::Color, time, Mode)
        .WithAlpha(Sample(AlphaKeys, &GradientAlphaKey::Alpha, time, Mode));
}

std::size_t Gradient::Hash() const {
    std::size_t hash = HashOf(Mode);
    for (const auto& key : ColorKeys) hash = HashOf(hash, key.Color, key.Time);
    for (const auto& key : AlphaKeys) hash = HashOf(hash, key.Alpha, key.Time);
    return hash;
}

std::string Gradient::ToString() const {
    return fmt::format("Gradient ({} colours, {} alphas)", ColorKeys.Count(), AlphaKeys.Count());
}

}  // namespace Tavo::inline Engine
