/*
 * Keeps typed settings in the KeyValueStore under hashed names, as enciphered text. Each typed
 * setter turns its value into text and goes through SetString; each typed getter parses what
 * GetString gives back. HasKey and DeleteKey hash the key in the same way, so they reach the same
 * entries.
 */
#include "framework/security/PrefsAES.h"

#include "engine/base/text/NumberText.h"
#include "engine/base/value/Convert.h"
#include "engine/platform/store/KeyValueStore.h"
#include "framework/security/MD5Util.h"
#include "framework/security/ciphers/AESUtil.h"

namespace Tavo::Security::PrefsAES {
namespace {

template <class T>
T GetNumber(std::string_view key, T defaultValue) {
    // A missing entry reads as empty text, which does not parse, so the caller's default comes
    // back.
    return TryParseNumber<T>(GetString(key)).value_or(defaultValue);
}

}  // namespace

void SetString(std::string_view key, std::string_view value) {
    KeyValueStore::SetString(MD5Util::GetMd5(key), AESUtil::Encrypt(value));
}
void SetInt(std::string_view key, int value) { SetString(key, FormatNumber(value)); }
void SetLong(std::string_view key, std::int64_t value) { SetString(key, FormatNumber(value)); }
void SetFloat(std::string_view key, float value) { SetString(key, FormatNumber(value)); }
void SetDouble(std::string_view key, double value) { SetString(key, FormatNumber(value)); }
// The text must stay one that TryParseBoolean reads, or GetBool falls back to its default.
void SetBool(std::string_view key, bool value) { SetString(key, Value(value).ToString()); }

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string entry = KeyValueStore::GetString(MD5Util::GetMd5(key));
    // An empty value gets no padding and so is stored as an empty entry; it reads back as the
    // default.
    return entry.empty() ? std::string(defaultValue) : AESUtil::Decrypt(entry);
}
int GetInt(std::string_view key, int defaultValue) { return GetNumber(key, defaultValue); }
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) { return GetNumber(key, defaultValue); }
float GetFloat(std::string_view key, float defaultValue) { return GetNumber(key, defaultValue); }
double GetDouble(std::string_view key, double defaultValue) { return GetNumber(key, defaultValue); }
bool GetBool(std::string_view key, bool defaultValue) { return TryParseBoolean(GetString(key)).value_or(defaultValue); }

bool HasKey(std::string_view key) { return KeyValueStore::HasKey(MD5Util::GetMd5(key)); }
void DeleteKey(std::string_view key) { KeyValueStore::DeleteKey(MD5Util::GetMd5(key)); }
void DeleteAll() { KeyValueStore::DeleteAll(); }
void Save() { KeyValueStore::Flush(); }

}  // namespace Tavo::Security::PrefsAES
