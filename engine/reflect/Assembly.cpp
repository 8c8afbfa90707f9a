#include "engine/reflect/Assembly.h"

#include "engine/reflect/Registry.h"

namespace Tavo::inline Engine {

const Assembly& Assembly::Program() {
    static const Assembly program("Tavo");
    return program;
}

List<const Type*> Assembly::Types() const { return Registry::Types(); }

const Type* Assembly::FindType(std::string_view fullName) const {
    const Type* type = Registry::Find(fullName);
    return type && type->FullName() == fullName ? type : nullptr;
}

}  // namespace Tavo::inline Engine
