#pragma once

#include "engine/base/io/Stream.h"

namespace Tavo::inline Engine {

class MemoryStream : public Stream {
public:
    /// An empty stream that grows as it is written.
    explicit MemoryStream(std::size_t capacity = 0);

    /// A stream of fixed size that owns its bytes.
    static MemoryStream Of(Bytes bytes);
    /// A stream of fixed size over the caller's array, which must outlive it.
    static MemoryStream Over(Bytes& bytes);

    /// All of the bytes, wherever the position is, and also after closing.
    const Bytes& Content() const { return _borrowed ? *_borrowed : _own; }

private:
    std::size_t ReadAt(std::int64_t position, std::span<std::uint8_t> buffer) override;
    void WriteAt(std::int64_t position, ByteSpan bytes) override;
    std::int64_t MeasureLength() const override { return std::ssize(Content()); }

    Bytes _own;
    Bytes* _borrowed = nullptr;
    bool _grows = true;
};

}  // namespace Tavo::inline Engine
