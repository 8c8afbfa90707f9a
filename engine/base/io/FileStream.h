#pragma once

#include <filesystem>

#include "engine/base/io/Stream.h"

namespace Tavo::inline Engine {

enum class FileMode {
    Read,    ///< Reads a file that exists.
    Create,  ///< Writes a file, emptying one that exists.
};

/// An open file, unbuffered. Every failure raises an IOError that names the file and the reason.
class FileStream : public Stream {
public:
    FileStream(std::filesystem::path file, FileMode mode);
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;
    ~FileStream() override { FileStream::Close(); }

    void Close() override;

private:
    std::size_t ReadAt(std::int64_t position, std::span<std::uint8_t> buffer) override;
    void WriteAt(std::int64_t position, ByteSpan bytes) override;
    std::int64_t MeasureLength() const override;

    /// Passes on the result of a system call that worked.
    std::int64_t Checked(std::int64_t result) const;

    std::filesystem::path _file;
    int _descriptor = -1;
};

}  // namespace Tavo::inline Engine
