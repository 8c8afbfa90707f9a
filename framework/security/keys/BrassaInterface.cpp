/*
 * Holds the replaceable loader through which key assets are found; at first it reads them from
 * Resources.
 */
#include "framework/security/keys/BrassaInterface.h"

#include "engine/assets/Resources.h"
#include "framework/security/keys/KeyAssets.h"

namespace Tavo::Security::BrassaInterface {

Delegate<Shared<Object>(const std::string&)> Load = [](const std::string& keyName) {
    return Resources::Load<DataAsset>(keyName);
};

}  // namespace Tavo::Security::BrassaInterface
