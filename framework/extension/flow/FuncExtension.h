#pragma once

#include <utility>

#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension::inline FuncExtension {

/// A function that applies `func`, and then `composeFunc` to the result.
auto Compose(auto func, auto composeFunc) {
    return [first = std::move(func), second = std::move(composeFunc)]<class T>(T&& argument) {
        return CallChecked(second, CallChecked(first, std::forward<T>(argument)));
    };
}

}  // namespace Tavo::Extension::inline FuncExtension
