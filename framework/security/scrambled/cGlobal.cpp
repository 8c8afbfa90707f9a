/*
 * Draws each key on first use and keeps it in a function-local static, so even values scrambled
 * during static initialization find it ready.
 */
#include "framework/security/scrambled/cGlobal.h"

#include "engine/base/numbers/Guid.h"
#include "framework/security/BrassaUtil.h"

namespace Tavo::Security::cGlobal {

int Key() {
    static const int key = BrassaUtil::Rand().Next(100'000, 999'999);
    return key;
}

const std::string& KeyStr() {
    // 16 characters fill both an AES-128 key and the cipher's 16-byte IV.
    static const std::string key = Guid::NewGuid().ToString().substr(0, 16);
    return key;
}

}  // namespace Tavo::Security::cGlobal
