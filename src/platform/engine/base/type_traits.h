#pragma once

#include <memory>
#include <optional>
#include <type_traits>

// Questions about types that the bus and the record reader both ask.
namespace Quimbel::Traits {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

}  // namespace Quimbel::Traits
