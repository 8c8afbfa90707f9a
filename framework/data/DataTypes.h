#pragma once

namespace Tavo::Data {

void RegisterDataTypes();

}  // namespace Tavo::Data
