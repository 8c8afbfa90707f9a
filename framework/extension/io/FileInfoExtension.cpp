/*
 * Renames, re-extends and deletes files through FileInfo. Every rename ends in Rename, which
 * builds the new path from the current parent directory; the other functions just work out the new
 * name.
 */
#include "framework/extension/io/FileInfoExtension.h"

#include "framework/extension/text/StringExtension.h"

namespace Tavo::Extension::FileInfoExtension {

FileInfo& Rename(FileInfo& fileInfo, std::string_view newName) {
    // An empty path or a bare root such as "/" has no file name to replace.
    if (!fileInfo.Path().has_relative_path()) throw NullReferenceError("directoryName");
    fileInfo.MoveTo(fileInfo.Path().parent_path() / newName);
    return fileInfo;
}

FileInfo& RenameFileWithoutExtension(FileInfo& fileInfo, std::string_view newName) {
    // Only the last extension is kept: "a.tar.gz" renamed to "b" becomes "b.gz".
    return Rename(fileInfo, std::string(newName) + fileInfo.Path().extension().string());
}

FileInfo& ChangeExtension(FileInfo& fileInfo, std::string_view newExtension) {
    return Rename(fileInfo, fileInfo.Path().stem().string() + StringExtension::EnsureStartsWith(newExtension, "."));
}

List<FileInfo>& ChangeExtensions(List<FileInfo>& fileInfos, std::string_view newExtension) {
    // Files are handled in list order, and an exception leaves the earlier ones renamed.
    for (FileInfo& file : fileInfos) ChangeExtension(file, newExtension);
    return fileInfos;
}

void Delete(const List<FileInfo>& fileInfos) {
    for (const FileInfo& file : fileInfos) file.Delete();
}

}  // namespace Tavo::Extension::FileInfoExtension
