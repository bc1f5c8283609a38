#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/list.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/base/type_traits.h"

// What the record reader and writer know of a record type. A record lists its fields once with
// BOOST_DESCRIBE_STRUCT; the members' names are the names on the wire unless the record renames some
// in `JsonKeys`. A record with a static `ClassName` is tagged on the wire with a "$class" member.
namespace Quimbel::Json {

// Seconds and milliseconds on the UTC calendar.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// An object without a class, read in the order its members were written.
template <class V>
using WireMap = std::vector<std::pair<std::string, V>>;

// A member whose key on the wire is not its own name.
struct JsonKey {
    std::string_view Name;
    std::string_view Key;
};

inline constexpr std::string_view ClassMember = "$class";

// The classes that may stand where a record of class T is expected: T itself and the variants that
// derive from it. A record family that has variants specialises this.
template <class T>
struct RecordVariants {
    using Types = boost::mp11::mp_list<T>;
};

namespace Detail {

using Traits::IsOptional;
template <class T>
using IsShared = Traits::IsSharedPtr<T>;
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsWireMap : std::false_type {};
template <class V>
struct IsWireMap<std::vector<std::pair<std::string, V>>> : std::true_type {};

template <class C, class M>
C DeclaringClass(M C::*);

template <class T>
inline constexpr bool AlwaysFalse = false;

}  // namespace Detail

template <class T>
concept Record = boost::describe::has_describe_members<T>::value && std::is_class_v<T>;

template <class T>
concept Tagged = Record<T> && requires {
    std::string_view(T::ClassName);
};

template <class T>
using Members =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// The key of a member, given by its descriptor: the declaring class's rename, or the name itself.
template <class Descriptor>
constexpr std::string_view KeyOf() {
    using Owner = decltype(Detail::DeclaringClass(Descriptor::pointer));
    if constexpr (requires { Owner::JsonKeys; }) {
        for (const JsonKey& entry : Owner::JsonKeys) {
            if (entry.Name == Descriptor::name) return entry.Key;
        }
    }
    return Descriptor::name;
}

// Whether every rename of T's own keys names one of its members: checked where T is read or written.
template <class T>
constexpr bool KeysNameMembers() {
    if constexpr (requires { T::JsonKeys; }) {
        for (const JsonKey& entry : T::JsonKeys) {
            bool found = false;
            boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
                [&](auto member) { found = found || entry.Name == member.name; });
            if (!found) return false;
        }
    }
    return true;
}

// Every key of T, its bases' included.
template <class T>
const std::vector<std::string_view>& KeysOf() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        boost::mp11::mp_for_each<Members<T>>([&](auto member) { all.push_back(KeyOf<decltype(member)>()); });
        return all;
    }();
    return keys;
}

}  // namespace Quimbel::Json
