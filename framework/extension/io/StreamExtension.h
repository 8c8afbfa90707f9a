#pragma once

#include <optional>
#include <string>

#include "engine/base/io/MemoryStream.h"
#include "engine/base/io/TextReader.h"
#include "engine/base/io/TextWriter.h"

/// Reading and copying start at the stream's position, unless said otherwise.
namespace Tavo::Extension::StreamExtension {

TextReader GetReader(Stream& stream, const Encoding& encoding = Encoding::Default());
TextWriter GetWriter(Stream& stream, const Encoding& encoding = Encoding::Default());

/// Closes the stream.
std::string ReadToEnd(Stream& stream, const Encoding& encoding = Encoding::Default());

/// A memory stream is decoded whole, wherever its position is. With `closed`, the stream is closed even on failure.
std::string ToText(Stream& stream, const Encoding& encoding = Encoding::Utf8(), bool closed = true);

/// These need a stream that knows its length. The copy is left at its end.
MemoryStream CopyToMemory(Stream& stream);
Bytes ReadAllBytes(Stream& stream);

/// Empty when the stream ends too early, and for a size of 0.
std::optional<Bytes> ReadFixedBufferSize(Stream& stream, int bufferSize);

Stream& Write(Stream& stream, ByteSpan bytes);
Stream& SeekToBegin(Stream& stream);
Stream& SeekToEnd(Stream& stream);
Stream& CopyTo(Stream& stream, Stream& targetStream, int bufferSize = Stream::ChunkSize);

}  // namespace Tavo::Extension::StreamExtension
