#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/base/type_traits.h"

namespace Quimbel {

// A payload that a subscriber's parameter cannot take.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

namespace Detail {

using Traits::IsOptional;
using Traits::IsSharedPtr;

// The parameter types that take "none".
template <class T>
concept Nullable = IsOptional<T>::value || IsSharedPtr<T>::value || std::is_pointer_v<T>;
template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;
template <class T>
concept Text = std::is_convertible_v<T, std::string_view> && !std::is_same_v<T, std::nullptr_t>;

std::string TypeName(const std::type_info& type);

}  // namespace Detail

// One value on the event bus, with the type it was published as. A subscriber receives it through
// the conversions of a dynamic call: the same type; an integer to a wider integer that holds all its
// values, or to any floating type; a float to a double; an enumeration member to and from its
// underlying integer; none to an optional, a pointer or a shared_ptr; a value to an optional of a
// type that takes it. Anything else is an ArgumentError.
class Payload {
public:
    // None: what an empty optional, a null pointer or nullptr is published as.
    Payload() = default;

    // Keeps T, the declared type, not the run-time type of a record. Texts of every kind become
    // std::string; an optional travels as its value or as none.
    template <class T>
    static Payload Of(const T& value);

    bool IsNone() const { return !_value.has_value(); }
    // typeid(void) for none.
    std::type_index Type() const { return *_type; }
    std::string TypeName() const { return IsNone() ? "none" : Detail::TypeName(*_type); }
    // Whether the payload was published as exactly T.
    template <class T>
    bool Is() const {
        return !IsNone() && *_type == typeid(T);
    }
    // The value converted to T; throws ArgumentError when T cannot take it.
    template <class T>
    std::remove_cvref_t<T> As() const;
    // The value itself, when it was published as exactly T.
    template <class T>
    const T& Ref() const;

    // The text form: a text as it is, a flag as "True" or "False", a number in digits, an
    // enumeration member by name, anything else by its type's name.
    std::string ToString() const { return IsNone() ? std::string() : _toString(*this); }

private:
    enum class NumberKind : std::uint8_t { None, Signed, Unsigned, Floating };
    struct Number {
        NumberKind Kind = NumberKind::None;
        int Bits = 0;
        std::int64_t Signed = 0;
        std::uint64_t Unsigned = 0;
        long double Floating = 0;
    };

    template <class T>
    void Store(const T& value);
    template <class T>
    static Number NumberOf(T value);
    template <class T>
    bool Fits() const;
    template <class T>
    T FromNumber(const Number& number) const;
    template <class T>
    static std::string TextOf(const Payload& payload);
    std::string NumberText() const;
    [[noreturn]] void Mismatch(const std::type_info& parameter) const;

    std::any _value;
    const std::type_info* _type = &typeid(void);
    // A number's value and width; an enumeration member's value is kept apart, since it is no number
    // to a numeric parameter.
    Number _number;
    Number _member;
    const std::type_info* _underlying = &typeid(void);
    std::string (*_toString)(const Payload&) = nullptr;
};

}  // namespace Quimbel

#include "core/bus/payload_impl.h"
