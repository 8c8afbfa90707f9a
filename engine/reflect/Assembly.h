#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/Type.h"

namespace Tavo::inline Engine {

/// A module of code in which types are looked up by name. The program is linked as one, "Tavo", which holds every
/// registered type.
class Assembly {
public:
    static const Assembly& Program();
    static const Assembly& Of(const Type&) { return Program(); }
    static std::span<const Assembly> Loaded() { return {&Program(), 1}; }

    const std::string& Name() const { return _name; }

    /// In order of registration.
    List<const Type*> Types() const;
    /// Null when no type has exactly that full name.
    const Type* FindType(std::string_view fullName) const;

private:
    explicit Assembly(std::string name) : _name(std::move(name)) {}

    std::string _name;
};

}  // namespace Tavo::inline Engine
