#pragma once

#include <string>

#include "framework/extension/text/StringExtension.h"

/// Operations in place, on text that is being built.
namespace Tavo::Extension::StringBuilderExtension {

inline std::string& Reverse(std::string& builder) { return builder = StringExtension::Reverse(builder); }

inline std::string& Clear(std::string& builder) { return builder.erase(); }

}  // namespace Tavo::Extension::StringBuilderExtension
