#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Tavo::inline Engine {

/// A C++ type's name with its namespaces, joined by dots: "Tavo.Game.Train".
std::string FullClassName(const std::type_info& type);

/// What follows the last dot outside angle brackets: "Train".
std::string_view ShortClassName(std::string_view fullName);

}  // namespace Tavo::inline Engine
