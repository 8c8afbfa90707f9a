#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

/// Reads little-endian numbers from bytes that are not trusted. Going past their end throws FormatError.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    std::size_t Remaining() const { return _rest.size(); }

    std::span<const std::uint8_t> Take(std::size_t count) {
        if (count > _rest.size()) throw FormatError("The data ends too early.");
        const auto taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    ByteReader& Skip(std::size_t count) {
        Take(count);
        return *this;
    }

    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)T Read() {
        static_assert(std::endian::native == std::endian::little);
        T number;
        std::memcpy(&number, Take(sizeof number).data(), sizeof number);
        return number;
    }

private:
    std::span<const std::uint8_t> _rest;
};

}  // namespace Tavo::inline Engine
