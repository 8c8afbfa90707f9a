/*
 * Reads, writes, copies and repositions streams, with helpers for text and whole byte arrays.
 * Whole-content reads go through a memory copy, while small or fixed-size reads go through Fill,
 * which makes up for short reads. Closing is done by a scope guard, so it also happens when
 * decoding throws. Functions that return the stream hand back their first argument for chaining.
 */
#include "framework/extension/io/StreamExtension.h"

#include <array>
#include <memory>

#include "engine/base/Error.h"

namespace Tavo::Extension::StreamExtension {
namespace {

// Closes the stream in place of deleting it, since the guard does not own it. A null guard does
// nothing.
struct CloseStream {
    void operator()(Stream* stream) const { stream->Close(); }
};
using Closing = std::unique_ptr<Stream, CloseStream>;

/// Reads until the buffer is full or the stream ends, and returns the part that is filled.
ByteSpan Fill(Stream& stream, std::span<std::uint8_t> buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        // A read may deliver less than was asked for; a count of 0 marks the end.
        const std::size_t count = stream.Read(buffer.subspan(filled));
        if (count == 0) break;
        filled += count;
    }
    return buffer.first(filled);
}

}  // namespace

TextReader GetReader(Stream& stream, const Encoding& encoding) { return TextReader(stream, encoding); }

TextWriter GetWriter(Stream& stream, const Encoding& encoding) { return TextWriter(stream, encoding); }

std::string ReadToEnd(Stream& stream, const Encoding& encoding) {
    TextReader reader = GetReader(stream, encoding);
    // The text is complete before this guard closes the stream, and the guard goes before the
    // reader does.
    const Closing closing(&stream);
    return reader.ReadToEnd();
}

std::string ToText(Stream& stream, const Encoding& encoding, bool closed) {
    // Set up before the checks, so an unreadable stream is closed too.
    const Closing closing(closed ? &stream : nullptr);
    if (!stream.CanRead()) throw Error("Can not read stream, source.CanRead == false");
    if (const auto* memory = dynamic_cast<const MemoryStream*>(&stream)) return encoding.GetString(memory->Content());

    const std::int64_t length = stream.CanSeek() ? stream.Length() : 0;
    // The length is that of the whole stream, not of what remains: at position 40 of 100 bytes, 60
    // are decoded. A length of 0 may just mean that the stream cannot seek, so that case takes the
    // copying path.
    if (length >= 1 && length <= Stream::ChunkSize) {
        std::array<std::uint8_t, Stream::ChunkSize> buffer;
        return encoding.GetString(Fill(stream, buffer));
    }
    MemoryStream copy(length);
    stream.CopyTo(copy);
    return encoding.GetString(copy.Content());
}

MemoryStream CopyToMemory(Stream& stream) {
    MemoryStream copy(stream.Length());
    CopyTo(stream, copy);
    return copy;
}

Bytes ReadAllBytes(Stream& stream) { return CopyToMemory(stream).Content(); }

std::optional<Bytes> ReadFixedBufferSize(Stream& stream, int bufferSize) {
    // Checked before the allocation, where a negative size would turn into a huge unsigned one.
    if (bufferSize < 0) throw OutOfRangeError("bufferSize cannot be negative.");
    Bytes buffer(bufferSize);
    // Bytes read before an early end stay consumed: asking for 10 with 7 left returns nothing and
    // moves the stream past those 7.
    if (buffer.empty() || Fill(stream, buffer).size() < buffer.size()) return std::nullopt;
    return buffer;
}

Stream& Write(Stream& stream, ByteSpan bytes) {
    stream.Write(bytes);
    return stream;
}

Stream& SeekToBegin(Stream& stream) {
    stream.SetPosition(0);
    return stream;
}

Stream& SeekToEnd(Stream& stream) {
    stream.SetPosition(stream.Length());
    return stream;
}

Stream& CopyTo(Stream& stream, Stream& targetStream, int bufferSize) {
    // Both ends are checked before any byte moves, so a refused copy leaves the streams as they
    // were.
    if (!stream.CanRead()) throw InvalidOperationError("Source stream does not support reading.");
    if (!targetStream.CanWrite()) throw InvalidOperationError("Target stream does not support writing.");
    stream.CopyTo(targetStream, bufferSize);
    return stream;
}

}  // namespace Tavo::Extension::StreamExtension
