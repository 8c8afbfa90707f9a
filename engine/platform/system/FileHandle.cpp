/*
 * Opens, hands over and closes one descriptor, with -1 marking a handle that owns nothing.
 */
#include "engine/platform/system/FileHandle.h"

#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Tavo::inline Engine {

FileHandle::FileHandle(const std::filesystem::path& path, int flags)
    : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}

FileHandle::FileHandle(FileHandle&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

// The parameter leaves with the old descriptor and closes it on destruction.
FileHandle& FileHandle::operator=(FileHandle other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
}

FileHandle::~FileHandle() {
    if (*this) close(_descriptor);
}

}  // namespace Tavo::inline Engine
