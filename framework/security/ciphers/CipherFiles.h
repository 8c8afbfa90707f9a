/*
 * Reads and writes whole enciphered files with the four cipher functions given as template
 * arguments. The parameter types choose among overloads, which is why one name can be given for
 * both the text and the byte form. A file must be read in the form it was written in when the two
 * differ, as with DES: Base64 against raw bytes.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/bytes/Bytes.h"
#include "engine/platform/system/Files.h"

namespace Tavo::Security {

using TextCipher = std::string (*)(std::string_view data, std::string_view key, std::string_view iv);
using ByteCipher = Bytes (*)(ByteSpan data, std::string_view key, std::string_view iv);

/// Whole files that hold what a cipher's text form or byte form makes.
template <TextCipher EncryptText, TextCipher DecryptText, ByteCipher EncryptBytes, ByteCipher DecryptBytes>
struct CipherFiles {
    static std::string ReadAllText(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
        return DecryptText(Files::ReadAll(path), key, iv);
    }
    static void WriteAllText(const std::filesystem::path& path, std::string_view text, std::string_view key,
                             std::string_view iv) {
        // The text is enciphered before WriteAll is called, so a cipher error leaves an existing
        // file as it was.
        Files::WriteAll(path, EncryptText(text, key, iv));
    }
    static Bytes ReadAllBytes(const std::filesystem::path& path, std::string_view key, std::string_view iv) {
        return DecryptBytes(BytesOf(Files::ReadAll(path)), key, iv);
    }
    static void WriteAllBytes(const std::filesystem::path& path, ByteSpan bytes, std::string_view key,
                              std::string_view iv) {
        Files::WriteAll(path, TextOf(EncryptBytes(bytes, key, iv)));
    }
};

}  // namespace Tavo::Security
