#pragma once

#include <exception>

#include "engine/reflect/Members.h"

namespace Tavo::Extension {

/// A method or setter that was called through reflection failed. It holds that error, and repeats its text.
class InvocationError : public Error, public std::nested_exception {
public:
    InvocationError(const MemberInfo& member, const std::exception& cause)
        : Error(member.DeclaringType().Name() + '.' + member.Name() + " failed. " + Engine::ToString(cause)) {}

    /// Runs `call`, wrapping what it raises.
    template <class TCall>
    static auto Guard(const MemberInfo& member, TCall call) {
        try {
            return call();
        } catch (const std::exception& cause) {
            throw InvocationError(member, cause);
        }
    }
};

}  // namespace Tavo::Extension
