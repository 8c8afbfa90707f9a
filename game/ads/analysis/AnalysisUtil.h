#pragma once

#include "engine/base/containers/Dictionary.h"
#include "engine/base/value/Value.h"
#include "game/ads/analysis/AnalysisDebug.h"

namespace Tavo::Analysis::AnalysisUtil {

/// From names and values in turn. A last name without a value is logged and left out; a repeated one throws.
inline Dictionary<std::string, Value> ParamToDic(const List<Value>& args) {
    if (args.Count() % 2 != 0) AnalysisDebug::Error("Param should be pair!");
    Dictionary<std::string, Value> fields;
    for (int i = 0; i + 1 < args.Count(); i += 2) fields.Add(args[i].ToString(), args[i + 1]);
    return fields;
}

}  // namespace Tavo::Analysis::AnalysisUtil
