/*
 * Puts the four key asset classes in the type registry, then calls AntiCheatTypeDic for the
 * scrambled types.
 */
#include "framework/security/SecurityTypes.h"

#include "engine/reflect/Registry.h"
#include "framework/security/keys/KeyAssets.h"
#include "framework/security/scrambled/AntiCheatExtension.h"

namespace Tavo::Security {

void RegisterSecurityTypes() {
    Registry::Register<AESKey, DESKey, RC4Key, RSAKey>();
    AntiCheatTypeDic();  // Meets every scrambled type.
}

}  // namespace Tavo::Security
