/*
 * Keeps the position and the ability checks that streams share, and leaves the transfer itself to
 * the virtual calls of the derived class. Public operations check the ability first, so a closed
 * stream fails before ReadAt, WriteAt or MeasureLength runs.
 */
#include "engine/base/io/Stream.h"

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

void Stream::RequireRead() const {
    if (!CanRead()) throw InvalidOperationError("Stream does not support reading.");
}

void Stream::RequireWrite() const {
    if (!CanWrite()) throw InvalidOperationError("Stream does not support writing.");
}

void Stream::RequireSeek() const {
    if (!CanSeek()) throw InvalidOperationError("Stream does not support seeking.");
}

std::size_t Stream::Read(std::span<std::uint8_t> buffer) {
    RequireRead();
    const std::size_t count = ReadAt(_position, buffer);
    // Advances by what came, not by what was asked for, so a short read loses no bytes.
    _position += static_cast<std::int64_t>(count);
    return count;
}

void Stream::Write(ByteSpan bytes) {
    RequireWrite();
    WriteAt(_position, bytes);
    // Not reached if WriteAt throws, so a failed write leaves the position alone.
    _position += std::ssize(bytes);
}

void Stream::CopyTo(Stream& target, int chunkSize) {
    // An empty chunk would read 0 bytes, which the loop takes for the end.
    if (chunkSize < 1) throw OutOfRangeError("A chunk holds at least one byte.");
    // Checked before the first read, so a target that refuses writing does not cost the source a
    // chunk.
    target.RequireWrite();
    Bytes chunk(chunkSize);
    while (const std::size_t count = Read(chunk)) target.Write(ByteSpan(chunk).first(count));
}

std::int64_t Stream::Length() const {
    RequireSeek();
    return MeasureLength();
}

std::int64_t Stream::Position() const {
    RequireSeek();
    return _position;
}

void Stream::SetPosition(std::int64_t position) {
    RequireSeek();
    if (position < 0) throw OutOfRangeError("A position in a stream cannot be negative.");
    _position = position;
}

}  // namespace Tavo::inline Engine
