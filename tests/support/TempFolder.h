#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tavo::Testing {

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Writes a file below the folder, making the folders on its way, and returns its full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path _path;
};

}  // namespace Tavo::Testing
