#pragma once

namespace Tavo::Security {

void RegisterSecurityTypes();

}  // namespace Tavo::Security
