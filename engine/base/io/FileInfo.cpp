#include "engine/base/io/FileInfo.h"

#include <algorithm>

namespace Tavo::inline Engine {
namespace {

namespace fs = std::filesystem;

template <class TOperation>
auto RaisingIOError(TOperation operation) {
    try {
        return operation();
    } catch (const fs::filesystem_error& error) {
        throw IOError(error.what());
    }
}

}  // namespace

bool FileInfo::Exists() const {
    std::error_code unreadable;
    return fs::is_regular_file(_path, unreadable);
}

void FileInfo::MoveTo(const fs::path& target) {
    if (FileInfo(target).Exists() && fs::absolute(target) != _path) throw IOError(target.string() + " already exists.");
    MoveOver(target);
}

void FileInfo::MoveOver(const fs::path& target) {
    RaisingIOError([&] { fs::rename(_path, target); });
    _path = fs::absolute(target);
}

void FileInfo::Delete() const {
    if (Exists()) RaisingIOError([&] { fs::remove(_path); });
}

bool DirectoryInfo::Exists() const {
    std::error_code unreadable;
    return fs::is_directory(_path, unreadable);
}

bool DirectoryInfo::IsEmpty() const {
    return RaisingIOError([&] { return fs::is_empty(_path); });
}

List<FileInfo> DirectoryInfo::GetFiles() const {
    List<FileInfo> files;
    RaisingIOError([&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(_path))
            if (entry.is_regular_file()) files.Add(FileInfo(entry.path()));
    });
    std::ranges::sort(files.Span(), {}, &FileInfo::Path);
    return files;
}

void DirectoryInfo::Create() const {
    RaisingIOError([&] { fs::create_directories(_path); });
}

void DirectoryInfo::Delete() const {
    if (Exists()) RaisingIOError([&] { fs::remove(_path); });
}

}  // namespace Tavo::inline Engine
