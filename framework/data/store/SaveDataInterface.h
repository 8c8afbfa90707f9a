#pragma once

#include <string>
#include <string_view>

#include "engine/base/object/Delegate.h"

/// What the file back ends use while SaveData::EncryptSave is on. Replace them at start-up.
namespace Tavo::Data::Persistent::SaveDataInterface {

using TextHook = Delegate<std::string(std::string_view text)>;

/// A module's content; RC4Util with its default key, unless replaced.
extern TextHook Encrypt;
extern TextHook Decrypt;
/// The name of a module's file.
extern TextHook GetMd5;

}  // namespace Tavo::Data::Persistent::SaveDataInterface
