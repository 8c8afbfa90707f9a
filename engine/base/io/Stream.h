#pragma once

#include <cstdint>
#include <span>

#include "engine/base/bytes/Bytes.h"

namespace Tavo::inline Engine {

/// Bytes with a current position. An operation that a stream does not support raises InvalidOperationError, and a
/// closed stream supports none.
class Stream {
public:
    static constexpr int ChunkSize = 4096;

    virtual ~Stream() = default;

    bool CanRead() const { return _abilities.Read; }
    bool CanWrite() const { return _abilities.Write; }
    /// Only a stream that can seek has a length and a position.
    bool CanSeek() const { return _abilities.Seek; }

    void RequireRead() const;
    void RequireWrite() const;
    void RequireSeek() const;

    /// Returns how many bytes came, which may be fewer than asked for; 0 at the end.
    std::size_t Read(std::span<std::uint8_t> buffer);
    void Write(ByteSpan bytes);
    /// Copies all that follows the position.
    void CopyTo(Stream& target, int chunkSize = ChunkSize);

    std::int64_t Length() const;
    std::int64_t Position() const;
    void SetPosition(std::int64_t position);

    /// Lets go of what the stream stands on, ahead of its destructor.
    virtual void Close() { _abilities = {}; }

protected:
    struct Abilities {
        bool Read = false;
        bool Write = false;
        bool Seek = false;
    };

    explicit Stream(Abilities abilities) : _abilities(abilities) {}

    virtual std::size_t ReadAt(std::int64_t position, std::span<std::uint8_t> buffer) = 0;
    virtual void WriteAt(std::int64_t position, ByteSpan bytes) = 0;
    virtual std::int64_t MeasureLength() const = 0;

private:
    Abilities _abilities;
    std::int64_t _position = 0;
};

}  // namespace Tavo::inline Engine
