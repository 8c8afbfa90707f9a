#pragma once

#include <string>
#include <vector>

#include "framework/extension/collections/Sequence.h"

namespace Tavo::Extension::inline ValidateExtension {

/// An object and the messages of the conditions that it failed, in the order they were tested.
template <class T>
struct ValidateResult {
    List<std::string> Errors;
    T Entity;

    explicit ValidateResult(T entity) : Entity(std::move(entity)) {}

    std::vector<std::string> ErrorsArray() const { return {Errors.begin(), Errors.end()}; }
    List<std::string>& ErrorsList() { return Errors; }
};

template <class T>
concept AnyValidateResult = std::same_as<std::remove_cvref_t<T>, ValidateResult<decltype(std::declval<T>().Entity)>>;

/// Tests one more condition, whatever the earlier ones gave.
template <AnyValidateResult TResult>
TResult Validate(TResult&& target, auto predicate, std::string errorMessage) {
    if (!CallChecked(predicate, target.Entity)) target.Errors.Add(std::move(errorMessage));
    return std::forward<TResult>(target);
}

/// Starts a chain of conditions.
template <class T>
requires(!AnyValidateResult<T>) ValidateResult<T> Validate(T target, auto predicate, std::string errorMessage) {
    return Validate(ValidateResult<T>(std::move(target)), predicate, std::move(errorMessage));
}

}  // namespace Tavo::Extension::inline ValidateExtension
