#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quimbel {

// An enumeration whose members are listed once with BOOST_DESCRIBE_ENUM, so that their names can be
// written and read without a second table.
template <class E>
concept DescribedEnum = std::is_enum_v<E> && boost::describe::has_describe_enumerators<E>::value;

// The member's name, or the number itself for a value that names no member (as a stored login type
// of 0 does).
template <DescribedEnum E>
std::string EnumName(E value) {
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (name.empty() && member.value == value) name = member.name;
    });
    if (name.empty()) name = std::to_string(static_cast<std::underlying_type_t<E>>(value));
    return name;
}

// The member with this exact, case-sensitive name.
template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (!found && name == member.name) found = member.value;
    });
    return found;
}

// Every member, in the order of declaration.
template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto member) { values.push_back(member.value); });
    return values;
}

}  // namespace Quimbel
