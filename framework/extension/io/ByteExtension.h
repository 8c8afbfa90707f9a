#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/io/MemoryStream.h"
#include "engine/base/text/Encoding.h"
#include "engine/reflect/BinarySerializer.h"

namespace Tavo::Extension::ByteExtension {

/// Upper-case pairs: "0AFF", "0A FF " and "0A-FF".
std::string ToHex(std::uint8_t b);
std::string ToHex(ByteSpan bytes);
std::string ToHexWithSpace(ByteSpan bytes);
std::string ToString(ByteSpan bytes, int startIndex = 0);

std::string ToBase64String(ByteSpan bytes);
std::string Decode(ByteSpan bytes, const Encoding& encoding);

/// These read little-endian, and raise OutOfRangeError when too few bytes follow.
int ToInt(ByteSpan bytes, int startIndex = 0);
std::int64_t ToLong(ByteSpan bytes, int startIndex = 0);
char16_t ToChar(ByteSpan bytes, int startIndex = 0);
float ToFloat(ByteSpan bytes, int startIndex = 0);
double ToDouble(ByteSpan bytes, int startIndex = 0);
bool ToBoolean(ByteSpan bytes, int startIndex = 0);

/// Reads what BinarySerializer wrote, building only a T and the types of its members.
template <class T>
T ToType(ByteSpan bytes) {
    return BinarySerializer::DeserializeAs(bytes, TypeOf<T>()).template As<T>();
}

/// SHA-256 when no algorithm is named; empty for an unknown name.
std::optional<Bytes> Hash(ByteSpan bytes, std::string_view hashName = {});

/// The index counts from the lowest bit, modulo 32, so 8 to 31 name no bit of the byte.
bool GetBit(std::uint8_t b, int index);
std::uint8_t SetBit(std::uint8_t b, int index);
std::uint8_t ClearBit(std::uint8_t b, int index);
std::uint8_t ReverseBit(std::uint8_t b, int index);

Bytes Save(Bytes bytes, const std::filesystem::path& path);

/// A stream over the array itself, which must outlive it.
MemoryStream ToMemoryStream(Bytes& bytes);

/// -1 when `other` does not occur, and 0 when it is empty.
int IndexOf(ByteSpan bytes, ByteSpan other);

}  // namespace Tavo::Extension::ByteExtension
