#include "framework/binding/core/HashCode.h"

#include <bit>
#include <cmath>

#include "engine/base/Numeric.h"

namespace Tavo::DataBinding::HashCode {
namespace {

std::int32_t Narrowed(std::uint64_t hash) {
    return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(hash ^ (hash >> 32)));
}

std::int32_t OfText(const std::string& text) {
    std::int32_t hash = 0;
    for (const char character : text)
        hash = WrappingAdd(WrappingMultiply(hash, 31), static_cast<unsigned char>(character));
    return hash;
}

}  // namespace

std::int32_t Of(float value) {
    if (std::isnan(value)) return 0x7F800000;
    if (value == 0) return 0;
    return std::bit_cast<std::int32_t>(value);
}

std::int32_t Of(const Color& value) {
    return Of(value.R) ^ (Of(value.G) << 2) ^ (Of(value.B) >> 2) ^ (Of(value.A) >> 1);
}

std::int32_t Of(const Value& value) {
    if (value.IsNull()) return 0;
    if (const auto* flag = value.TryGet<bool>()) return Of(*flag);
    if (const auto* number = value.TryGet<std::int32_t>()) return Of(*number);
    if (const auto* number = value.TryGet<float>()) return Of(*number);
    if (const auto* colour = value.TryGet<Color>()) return Of(*colour);
    if (const auto* text = value.TryGet<std::string>()) return OfText(*text);
    if (const Object* object = value.AsObject()) return Narrowed(object->Identity());
    return Narrowed(value.Hash());
}

}  // namespace Tavo::DataBinding::HashCode
