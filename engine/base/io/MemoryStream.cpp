/*
 * Serves stream reads and writes from a byte array, either the stream's own or one borrowed from a
 * caller. The base class keeps the position and checks the abilities, then calls down here with an
 * absolute offset.
 */
#include "engine/base/io/MemoryStream.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

MemoryStream::MemoryStream(std::size_t capacity) : Stream({.Read = true, .Write = true, .Seek = true}) {
    _own.reserve(capacity);
}

MemoryStream MemoryStream::Of(Bytes bytes) {
    MemoryStream stream;
    stream._own = std::move(bytes);
    stream._grows = false;
    return stream;
}

MemoryStream MemoryStream::Over(Bytes& bytes) {
    // Going through Of turns growth off, so a write never resizes the caller's array.
    MemoryStream stream = Of({});
    stream._borrowed = &bytes;
    return stream;
}

std::size_t MemoryStream::ReadAt(std::int64_t position, std::span<std::uint8_t> buffer) {
    // SetPosition lets a position lie past the end. Clamping it gives an empty rest and a count of
    // 0, where subspan would otherwise be out of range.
    const ByteSpan rest = ByteSpan(Content()).subspan(std::min(position, MeasureLength()));
    const std::size_t count = std::min(rest.size(), buffer.size());
    std::copy_n(rest.begin(), count, buffer.begin());
    return count;
}

void MemoryStream::WriteAt(std::int64_t position, ByteSpan bytes) {
    Bytes& content = _borrowed ? *_borrowed : _own;
    // Writing 4 bytes at position 6 needs a size of 10. The check precedes the copy, so a refused
    // write changes nothing.
    if (const std::size_t end = position + bytes.size(); end > content.size()) {
        if (!_grows) throw InvalidOperationError("The memory stream cannot grow.");
        content.resize(end);
    }
    std::ranges::copy(bytes, content.begin() + position);
}

}  // namespace Tavo::inline Engine
