#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "game/core/upgrade/UpgradeData.h"

namespace Tavo::Game {

/// Reads comma-separated text without quoting: a first line that names the fields, then a row on each line that is not
/// blank. A fault throws FormatError with the asset's name, the line and the column.
List<Shared<UpgradeData>> ParseUpgradeTable(const TextAsset& table, const Type& dataType, const std::string& prefixKey);

}  // namespace Tavo::Game
