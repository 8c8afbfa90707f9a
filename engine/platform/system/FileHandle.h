#pragma once

#include <filesystem>

namespace Tavo::inline Engine {

/// Owns a file descriptor. False when the file could not be opened; `errno` then says why.
class FileHandle {
public:
    FileHandle() = default;
    /// `flags` are those of open(2).
    FileHandle(const std::filesystem::path& path, int flags);
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle other) noexcept;
    ~FileHandle();

    explicit operator bool() const { return _descriptor >= 0; }
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor = -1;
};

}  // namespace Tavo::inline Engine
