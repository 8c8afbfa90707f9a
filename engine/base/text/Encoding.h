#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes/Bytes.h"

namespace Tavo::inline Engine {

/// Turns text into bytes and back. A character that the encoding cannot hold becomes "?", or U+FFFD where it has
/// that; malformed bytes read as U+FFFD.
class Encoding {
public:
    static Encoding Utf8() { return Encoding("UTF-8"); }
    static Encoding Utf16() { return Encoding("UTF-16LE"); }
    static Encoding Utf16BigEndian() { return Encoding("UTF-16BE"); }
    static Encoding Utf32() { return Encoding("UTF-32LE"); }
    static Encoding Ascii() { return Encoding("US-ASCII"); }
    static Encoding Default() { return Utf8(); }

    /// Takes any of an encoding's usual names, such as "latin1" or "GBK". An unknown one raises ArgumentError.
    static Encoding Find(std::string_view name);

    const std::string& Name() const { return _name; }
    bool operator==(const Encoding&) const = default;

    /// Writes no byte-order mark.
    Bytes GetBytes(std::string_view text) const;
    std::string GetString(ByteSpan bytes) const;

    /// Decodes the content of a file: a byte-order mark is dropped, and the encoding that it names is used instead.
    std::string GetMarkedString(ByteSpan bytes) const;

private:
    explicit Encoding(std::string name) : _name(std::move(name)) {}

    std::string _name;
};

}  // namespace Tavo::inline Engine
