/*
 * Records a value with its type, a text function and, for numbers and enumerations, a widened
 * copy, then converts it on request. Of normalises the value and hands it to Store, which fills
 * these fields together. As tries the exact type first, then the widened copies, and ends in
 * Mismatch when nothing fits. The widened number carries its original width, so the checks work
 * without knowing the published type at compile time.
 */
#pragma once

// The templates of payload.h.

#include <limits>

#include "platform/engine/base/enum_name.h"

namespace Quimbel {

template <class T>
Payload Payload::Of(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, Payload>) {
        return value;
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return {};
    } else if constexpr (Detail::IsOptional<V>::value) {
        // The recursion flattens nested optionals, and an optional holding a null pointer becomes
        // none as well.
        return value ? Of(*value) : Payload();
    } else if constexpr (Detail::Text<V>) {
        if constexpr (std::is_pointer_v<V>) {
            // Must come before the conversion below, since a string_view cannot be built from a
            // null pointer.
            if (!value) return {};
        }
        Payload payload;
        // The payload owns a copy of the characters, so it may outlive the buffer or view it was
        // made from.
        payload.Store(std::string(std::string_view(value)));
        return payload;
    } else {
        if constexpr (Detail::IsSharedPtr<V>::value || std::is_pointer_v<V>) {
            if (!value) return {};
        }
        Payload payload;
        payload.Store<V>(value);
        return payload;
    }
}

template <class T>
void Payload::Store(const T& value) {
    _value = value;
    _type = &typeid(T);
    _toString = &TextOf<T>;
    if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        _member = NumberOf(static_cast<Underlying>(value));
        _underlying = &typeid(Underlying);
    } else if constexpr (std::is_arithmetic_v<T>) {
        _number = NumberOf(value);
    }
}

template <class T>
Payload::Number Payload::NumberOf(T value) {
    Number number;
    // digits leaves out the sign bit: 31 for a 32-bit int, 32 for its unsigned twin, 24 for a
    // float.
    number.Bits = std::numeric_limits<T>::digits;
    if constexpr (std::is_same_v<T, bool>) {
        // Without a numeric kind, a flag is refused by Fits for numeric parameters.
        number.Kind = NumberKind::None;
    } else if constexpr (std::is_floating_point_v<T>) {
        number.Kind = NumberKind::Floating;
        number.Floating = value;
    } else if constexpr (std::is_signed_v<T>) {
        number.Kind = NumberKind::Signed;
        number.Signed = value;  // NOLINT(bugprone-signed-char-misuse): a small number, kept with its sign
    } else {
        number.Kind = NumberKind::Unsigned;
        number.Unsigned = value;
    }
    return number;
}

// Widening only: every value of the published type must have an exact counterpart in T. An integer
// goes to any floating type, as in the dynamic call this follows.
template <class T>
bool Payload::Fits() const {
    constexpr int digits = std::numeric_limits<T>::digits;
    constexpr bool floating = std::is_floating_point_v<T>;
    switch (_number.Kind) {
        case NumberKind::Signed: return floating || (std::is_signed_v<T> && _number.Bits <= digits);
        // A 32-bit unsigned value fits std::int64_t (32 <= 63) but not a 32-bit int (32 > 31), so
        // signed targets need no test of their own here.
        case NumberKind::Unsigned: return floating || _number.Bits <= digits;
        case NumberKind::Floating: return floating && _number.Bits <= digits;
        case NumberKind::None: return false;
    }
    return false;
}

template <class T>
T Payload::FromNumber(const Number& number) const {
    switch (number.Kind) {
        case NumberKind::Signed: return static_cast<T>(number.Signed);
        case NumberKind::Unsigned: return static_cast<T>(number.Unsigned);
        default: return static_cast<T>(number.Floating);
    }
}

template <class T>
std::remove_cvref_t<T> Payload::As() const {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, Payload>) {
        return *this;
    } else {
        if (IsNone()) {
            if constexpr (Detail::Nullable<V>) return V{};
            Mismatch(typeid(V));
        }
        if (*_type == typeid(V)) return std::any_cast<const V&>(_value);
        if constexpr (Detail::IsOptional<V>::value) {
            // The inner type decides: an int 5 reaches an optional<double> as 5.0, and a failure
            // names the inner type, not the optional.
            return V(As<typename V::value_type>());
        } else if constexpr (Detail::Integer<V> || std::is_floating_point_v<V>) {
            if (Fits<V>()) return FromNumber<V>(_number);
            if constexpr (Detail::Integer<V>) {
                // A member goes to its exact underlying integer only: one based on int is refused
                // by a double or a wider integer.
                if (*_underlying == typeid(V)) return FromNumber<V>(_member);
            }
        } else if constexpr (std::is_enum_v<V>) {
            if (*_type == typeid(std::underlying_type_t<V>))
                return static_cast<V>(FromNumber<std::underlying_type_t<V>>(_number));
        }
        Mismatch(typeid(V));
    }
}

template <class T>
const T& Payload::Ref() const {
    // None fails this test too. The reference returned points into this payload and is valid only
    // as long as the payload keeps its value.
    if (!Is<T>()) Mismatch(typeid(T));
    return std::any_cast<const T&>(_value);
}

template <class T>
std::string Payload::TextOf(const Payload& payload) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::any_cast<const std::string&>(payload._value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return std::any_cast<bool>(payload._value) ? "True" : "False";
    } else if constexpr (DescribedEnum<T>) {
        return EnumName(std::any_cast<T>(payload._value));
    } else {
        return payload.NumberText();
    }
}

}  // namespace Quimbel
