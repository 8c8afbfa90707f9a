#include "framework/data/store/SaveDataInterface.h"

#include "framework/security/MD5Util.h"
#include "framework/security/ciphers/RC4Util.h"

namespace Tavo::Data::Persistent::SaveDataInterface {

TextHook Encrypt = [](std::string_view text) { return Security::RC4Util::Encrypt(text); };
TextHook Decrypt = [](std::string_view text) { return Security::RC4Util::Decrypt(text); };
TextHook GetMd5 = [](std::string_view text) { return Security::MD5Util::GetMd5(text); };

}  // namespace Tavo::Data::Persistent::SaveDataInterface
