/*
 * Turns mangled type names into dotted ones without the inline Engine namespace, and cuts them to
 * their last part.
 */
#include "engine/base/ClassName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Tavo::inline Engine {

std::string FullClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();

    using Replacement = std::pair<std::string_view, std::string_view>;
    // The order matters: the first two patterns contain "::", so they must be replaced before it
    // becomes a dot.
    for (auto [from, to] : {Replacement{"(anonymous namespace)::", ""}, {"Tavo::Engine::", "Tavo::"}, {"::", "."}}) {
        for (auto at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size()))
            name.replace(at, from.size(), to);
    }
    return name;
}

std::string_view ShortClassName(std::string_view fullName) {
    int depth = 0;
    // Scanning from the end skips dots in template arguments: "Tavo.List<Tavo.Train>" gives
    // "List<Tavo.Train>". The result points into the argument, which must outlive it.
    for (auto i = fullName.size(); i-- > 0;) {
        depth += (fullName[i] == '>') - (fullName[i] == '<');
        if (depth == 0 && fullName[i] == '.') return fullName.substr(i + 1);
    }
    return fullName;
}

}  // namespace Tavo::inline Engine
