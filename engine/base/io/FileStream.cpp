#include "engine/base/io/FileStream.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

FileStream::FileStream(std::filesystem::path file, FileMode mode)
    : Stream({.Read = mode == FileMode::Read, .Write = mode == FileMode::Create, .Seek = true}),
      _file(std::move(file)) {
    const int flags = mode == FileMode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    _descriptor = static_cast<int>(Checked(::open(_file.c_str(), flags | O_CLOEXEC, 0666)));
}

void FileStream::Close() {
    Stream::Close();
    if (_descriptor >= 0) ::close(std::exchange(_descriptor, -1));
}

std::size_t FileStream::ReadAt(std::int64_t position, std::span<std::uint8_t> buffer) {
    return Checked(::pread(_descriptor, buffer.data(), buffer.size(), position));
}

void FileStream::WriteAt(std::int64_t position, ByteSpan bytes) {
    while (!bytes.empty()) {
        const std::int64_t count = Checked(::pwrite(_descriptor, bytes.data(), bytes.size(), position));
        bytes = bytes.subspan(count);
        position += count;
    }
}

std::int64_t FileStream::MeasureLength() const { return Checked(::lseek(_descriptor, 0, SEEK_END)); }

std::int64_t FileStream::Checked(std::int64_t result) const {
    if (result >= 0) return result;
    const std::string reason = std::generic_category().message(errno);
    throw IOError(fmt::format("Cannot use {}: {}", _file.string(), reason));
}

}  // namespace Tavo::inline Engine
