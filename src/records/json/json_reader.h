#pragma once

#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/base/decimal.h"
#include "platform/engine/base/enum_name.h"
#include "records/json/json_value.h"
#include "records/json/record_traits.h"

// The one reader of records. It takes what the servers may send beside the declared type: a number
// written as text, a text written as a number, and null for a text, a record or a list. Anything
// else that does not fit fails the whole reading with a text that names the place, never the value.
namespace Quimbel::Json {

// The state of one reading: how keys match, and the first failure.
class Reader {
public:
    // The gateway's keys also match without regard to letter case; the game server's only exactly.
    explicit Reader(bool ignoreCase = false) : _ignoreCase(ignoreCase) {}

    bool IgnoreCase() const { return _ignoreCase; }
    // The failure with its place: "lines[2].wonAmount: a number is expected, not an object".
    std::string Error() const;

    bool Fail(std::string message);
    bool Expected(std::string_view what, Value value);
    // Adds the place of a failure below, as the failure unwinds: ".name" or "[3]".
    bool Within(std::string_view member);
    bool Within(std::size_t index);

private:
    bool _ignoreCase;
    std::string _error;
    std::string _place;
};

bool ReadBool(Value value, bool& out, Reader& reader);
bool ReadInteger(Value value, std::int64_t& out, std::int64_t min, std::int64_t max, Reader& reader);
bool ReadFloating(Value value, double& out, Reader& reader);
bool ReadDecimal(Value value, Decimal& out, Reader& reader);
bool ReadText(Value value, std::string& out, Reader& reader);
bool ReadDateTime(Value value, DateTime& out, Reader& reader);
// An enumeration's number, or its member's name, which `named` resolves.
bool ReadEnumValue(Value value, std::int64_t& out, std::int64_t min, std::int64_t max,
                   std::optional<std::int64_t> (*named)(std::string_view, bool), Reader& reader);
// The record's class tag, when it has one.
std::optional<std::string> ClassTag(Value value);
// The member that stands for `key`: an exact match, else for the gateway one that differs only in case
// and is no other field's exact key.
std::optional<Value> FindKey(Value object, std::string_view key, const std::vector<std::string_view>& keys,
                             const Reader& reader);

template <class T>
bool ReadValue(Value value, T& out, Reader& reader);

namespace Detail {

template <DescribedEnum E>
std::optional<std::int64_t> EnumNamed(std::string_view name, bool ignoreCase) {
    std::optional<std::int64_t> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        const bool same = ignoreCase ? EqualIgnoringCase(name, member.name) : name == member.name;
        if (!found && same) found = static_cast<std::int64_t>(member.value);
    });
    return found;
}

template <class T>
bool ReadFields(Value value, T& out, Reader& reader) {
    static_assert(KeysNameMembers<T>(), "a JSON key renames no member of its record");
    bool ok = true;
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        if (!ok) return;
        constexpr std::string_view key = KeyOf<decltype(member)>();
        const auto found = FindKey(value, key, KeysOf<T>(), reader);
        if (found && !ReadValue(*found, out.*member.pointer, reader)) ok = reader.Within(key);
    });
    return ok;
}

template <Record T>
bool ReadRecord(Value value, T& out, Reader& reader) {
    if (value.Type() != Kind::Object) return reader.Expected("an object", value);
    if constexpr (Tagged<T>) {
        const auto tag = ClassTag(value);
        if (tag != T::ClassName) {
            return reader.Fail(std::string(tag ? "a record of another class" : "a record without a class") +
                               " where " + std::string(T::ClassName) + " is expected");
        }
    }
    return ReadFields(value, out, reader);
}

// A record that may be one of its variants: the class tag chooses which.
template <class T>
bool ReadShared(Value value, std::shared_ptr<T>& out, Reader& reader) {
    out.reset();
    if (value.IsNull()) return true;
    if (value.Type() != Kind::Object) return reader.Expected("an object", value);
    const auto tag = ClassTag(value);
    bool ok = false;
    boost::mp11::mp_for_each<
        boost::mp11::mp_transform<boost::mp11::mp_identity, typename RecordVariants<T>::Types>>(
        [&](auto type) {
            using V = typename decltype(type)::type;
            if (out || tag != V::ClassName) return;
            auto record = std::make_shared<V>();
            ok = ReadFields(value, *record, reader);
            out = std::move(record);
        });
    if (!out) {
        return reader.Fail(std::string(tag ? "a record of another class" : "a record without a class") +
                           " where " + std::string(T::ClassName) + " is expected");
    }
    if (!ok) out.reset();
    return ok;
}

template <class E>
bool ReadList(Value value, std::vector<E>& out, Reader& reader) {
    if (value.Type() != Kind::Array) return reader.Expected("an array", value);
    out.clear();
    out.reserve(value.Size());
    for (std::size_t i = 0; i < value.Size(); ++i) {
        E element{};
        const Value item = value[i];
        // A null element keeps its place: a record or text with nothing filled.
        const bool empty = item.IsNull() && (Record<E> || std::is_same_v<E, std::string>);
        if (!empty && !ReadValue(item, element, reader)) return reader.Within(i);
        out.push_back(std::move(element));
    }
    return true;
}

template <class V>
bool ReadMap(Value value, WireMap<V>& out, Reader& reader) {
    if (value.Type() != Kind::Object) return reader.Expected("an object", value);
    out.clear();
    for (std::size_t i = 0; i < value.Size(); ++i) {
        auto [key, item] = value.Member(i);
        V element{};
        if (!ReadValue(item, element, reader)) return reader.Within(key);
        out.emplace_back(std::string(key), std::move(element));
    }
    return true;
}

}  // namespace Detail

template <class T>
bool ReadValue(Value value, T& out, Reader& reader) {
    if constexpr (std::is_same_v<T, bool>) {
        return ReadBool(value, out, reader);
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t number = 0;
        if (!ReadInteger(value, number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                         reader)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        if (!ReadFloating(value, number, reader)) return false;
        if (number > std::numeric_limits<T>::max() || number < std::numeric_limits<T>::lowest()) {
            return reader.Fail("the number is out of range");
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return ReadDecimal(value, out, reader);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadText(value, out, reader);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return ReadDateTime(value, out, reader);
    } else if constexpr (std::is_same_v<T, JsonAny>) {
        out = JsonAny(value);
        return true;
    } else if constexpr (DescribedEnum<T>) {
        using U = std::underlying_type_t<T>;
        std::int64_t number = 0;
        if (!ReadEnumValue(value, number, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(),
                           &Detail::EnumNamed<T>, reader)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (Detail::IsOptional<T>::value) {
        out.reset();
        if (value.IsNull()) return true;
        typename T::value_type inner{};
        if (!ReadValue(value, inner, reader)) return false;
        out = std::move(inner);
        return true;
    } else if constexpr (Detail::IsShared<T>::value) {
        return Detail::ReadShared(value, out, reader);
    } else if constexpr (Detail::IsWireMap<T>::value) {
        return Detail::ReadMap(value, out, reader);
    } else if constexpr (Detail::IsVector<T>::value) {
        return Detail::ReadList(value, out, reader);
    } else if constexpr (Record<T>) {
        return Detail::ReadRecord(value, out, reader);
    } else {
        static_assert(Detail::AlwaysFalse<T>, "no reader for this field type");
    }
}

// Reads one value into a new T. On failure gives none and says where in `error`.
template <class T>
std::optional<T> Read(Value value, std::string& error, bool ignoreCase = false) {
    Reader reader(ignoreCase);
    T out{};
    if (ReadValue(value, out, reader)) return out;
    error = reader.Error();
    return std::nullopt;
}

}  // namespace Quimbel::Json
