#pragma once

#include <filesystem>

#include "engine/base/containers/List.h"

namespace Tavo::inline Engine {

/// Names a file, which need not exist, by its full path. Failures raise IOError.
class FileInfo {
public:
    explicit FileInfo(const std::filesystem::path& path) : _path(std::filesystem::absolute(path)) {}

    const std::filesystem::path& Path() const { return _path; }
    bool Exists() const;

    /// Moves the file and names the new path from then on. It never replaces another file.
    void MoveTo(const std::filesystem::path& target);
    /// Moves the file over whatever is there, in one step.
    void MoveOver(const std::filesystem::path& target);
    /// A file that does not exist is no failure.
    void Delete() const;

private:
    std::filesystem::path _path;
};

/// Names a directory, which need not exist, by its path. Failures raise IOError.
class DirectoryInfo {
public:
    explicit DirectoryInfo(std::filesystem::path path) : _path(std::move(path)) {}

    bool Exists() const;
    bool IsEmpty() const;
    /// The files directly in it, by name.
    List<FileInfo> GetFiles() const;

    /// Also makes the directories on the way to it.
    void Create() const;
    /// Fails unless the directory is empty.
    void Delete() const;

private:
    std::filesystem::path _path;
};

}  // namespace Tavo::inline Engine
