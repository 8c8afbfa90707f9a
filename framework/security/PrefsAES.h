#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Entries of the KeyValueStore that cannot be read there: each is named by the MD5 of its key, and holds text
/// enciphered with the default AESKey.
///
/// A getter gives its default for an entry that is missing or empty, or whose text does not parse. An entry that does
/// not decipher throws.
namespace Tavo::Security::PrefsAES {

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetDouble(std::string_view key, double value);
void SetBool(std::string_view key, bool value);

std::string GetString(std::string_view key, std::string_view defaultValue = {});
int GetInt(std::string_view key, int defaultValue = 0);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
double GetDouble(std::string_view key, double defaultValue = 0);
bool GetBool(std::string_view key, bool defaultValue = false);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Empties the whole store, plain entries too.
void DeleteAll();
void Save();

}  // namespace Tavo::Security::PrefsAES
