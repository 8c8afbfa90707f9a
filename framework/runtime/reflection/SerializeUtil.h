#pragma once

#include <filesystem>

#include "engine/platform/system/Files.h"
#include "engine/reflect/BinarySerializer.h"

/// An object graph in a file of its own. Raises IOError and the errors of BinarySerializer.
namespace Tavo::Util::SerializeUtil {

template <class T>
void SerializaBinary(const std::filesystem::path& filePath, const Shared<T>& obj) {
    Files::WriteAll(filePath, TextOf(BinarySerializer::Serialize(obj)));
}

/// Null when the file holds something other than a T.
template <class T>
Shared<T> DeserializenBinary(const std::filesystem::path& filePath) {
    const Value read = BinarySerializer::Deserialize(BytesOf(Files::ReadAll(filePath)), &TypeOf<T>());
    return read.Is<Shared<T>>() ? read.As<Shared<T>>() : nullptr;
}

}  // namespace Tavo::Util::SerializeUtil
