/*
 * Wraps file and directory work as functions on a path held as text. Each call opens or looks up
 * its path afresh and keeps nothing afterwards. Calls that create or delete return the path they
 * were given, so that they can be chained.
 */
#include "engine/base/io/FileInfo.h"
#include "engine/base/io/FileStream.h"
#include "engine/base/io/TextReader.h"
#include "engine/platform/system/Files.h"
#include "framework/extension/text/StringExtension.h"

namespace Tavo::Extension::StringExtension {

bool ExistDirectory(std::string_view directoryPath) { return DirectoryInfo(directoryPath).Exists(); }

std::string CreateDirectory(std::string_view directoryPath) {
    DirectoryInfo(directoryPath).Create();
    return std::string(directoryPath);
}

std::string DeleteDirectory(std::string_view directoryPath) {
    DirectoryInfo(directoryPath).Delete();
    return std::string(directoryPath);
}

// An empty path is answered before a FileInfo is made for it.
bool ExistFile(std::string_view filePath) { return !filePath.empty() && FileInfo(filePath).Exists(); }

std::string DeleteFile(std::string_view filePath) {
    // A file that does not exist is passed over, and the path is still returned. DeleteDirectory
    // makes no such check first.
    if (ExistFile(filePath)) FileInfo(filePath).Delete();
    return std::string(filePath);
}

std::string WriteAllText(std::string_view text, std::string_view saveFilePath) {
    Files::WriteAll(saveFilePath, text);
    // Hands back the text, not the path.
    return std::string(text);
}

// Reads raw bytes first, because the byte-order mark must still be there when the encoding is
// chosen.
std::string ReadAllText(std::string_view filePath) { return Encoding::Utf8().GetMarkedString(ReadAllBytes(filePath)); }

Bytes ReadAllBytes(std::string_view filePath) { return BytesOf(Files::ReadAll(filePath)); }

Texts ReadAllLines(std::string_view filePath) {
    FileStream file(filePath, FileMode::Read);
    // The reader draws on the file, so it is declared second and is destroyed first.
    TextReader reader(file);
    Texts lines;
    while (std::optional<std::string> line = reader.ReadLine()) lines.Add(std::move(*line));
    return lines;
}

std::string CombinePath(std::string_view path, std::string_view nextPath) {
    // Joining an empty path with the / operator would add a trailing separator, so the first path
    // is returned as it is.
    return nextPath.empty() ? std::string(path) : (std::filesystem::path(path) / nextPath).string();
}

std::string CombinePaths(std::string_view path, const Texts& paths) {
    std::string combined(path);
    // Each step joins onto the result so far, so a rooted entry drops what came before it: "a"
    // with "b" and "/c" gives "/c".
    for (const std::string& next : paths) combined = CombinePath(combined, next);
    return combined;
}

}  // namespace Tavo::Extension::StringExtension
