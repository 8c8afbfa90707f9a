#pragma once

#include <string>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/value/Value.h"

namespace Tavo::Data::Persistent {

/// One module of SaveDataSerialization.
///
/// Each value is serialized apart from the others, and stays packed until it is asked for. So a module loads, and
/// saves again unharmed, in a run that has not yet met all the classes in it.
class SaveDataObject : public Object {
public:
    /// Read its values through Find.
    Dictionary<std::string, Value> Data;

    /// Null for an absent key. `likely` is the type that the caller wants.
    Value Find(const std::string& key, const Type& likely);

    static void Describe(TypeBuilder<SaveDataObject>& type);
};

}  // namespace Tavo::Data::Persistent
