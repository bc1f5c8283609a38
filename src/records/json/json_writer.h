/*
 * Turns C++ values into JSON text, choosing the form by static type at compile time. Write creates
 * a Document, WriteValue fills its root and recurses through the Out places of members and
 * elements, and the finished tree is dumped once. Records go through WriteFields field by field;
 * shared records pass WriteShared first, which settles their dynamic type.
 */
#pragma once

#include <boost/mp11/algorithm.hpp>

#include <string>
#include <typeinfo>

#include "platform/engine/base/decimal.h"
#include "platform/engine/base/enum_name.h"
#include "records/json/json_value.h"
#include "records/json/record_traits.h"

// The one writer of records, the reader's mirror: a tagged record begins with its "$class", absent
// fields are left out, a decimal is written as its text so that it keeps its scale, an enumeration
// member as its number.
namespace Quimbel::Json {

std::string WriteDateTime(DateTime value);

template <class T>
void WriteValue(Out out, const T& value);

namespace Detail {

template <class T>
void WriteFields(Out out, const T& record) {
    static_assert(KeysNameMembers<T>(), "a JSON key renames no member of its record");
    out.EmptyObject();
    if constexpr (Tagged<T>) out.Member(ClassMember).Text(T::ClassName);
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
        const auto& field = record.*member.pointer;
        if constexpr (IsOptional<std::remove_cvref_t<decltype(field)>>::value ||
                      IsShared<std::remove_cvref_t<decltype(field)>>::value) {
            // Leaves the lambda for this member only, so an unset field gets no key. The same
            // empty value inside a vector or map is written as null.
            if (!field) return;
        }
        WriteValue(out.Member(KeyOf<decltype(member)>()), field);
    });
}

// Writes the record as the variant it is.
template <class T>
void WriteShared(Out out, const std::shared_ptr<T>& record) {
    if (!record) return out.Null();
    bool written = false;
    boost::mp11::mp_for_each<
        boost::mp11::mp_transform<boost::mp11::mp_identity, typename RecordVariants<T>::Types>>(
        [&](auto type) {
            using V = typename decltype(type)::type;
            // Compares exact types, so the order of the list does not matter: a derived variant is
            // not caught by its base listed earlier. T must be polymorphic for typeid to see the
            // dynamic type.
            if (written || typeid(*record) != typeid(V)) return;
            WriteFields(out, static_cast<const V&>(*record));
            written = true;
        });
    // A class missing from the variant list is written with T's fields and tag alone.
    if (!written) WriteFields(out, *record);
}

}  // namespace Detail

template <class T>
void WriteValue(Out out, const T& value) {
    // Must precede the integral branch, since bool is an integral type as well.
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.Integer(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out.Double(value);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        out.Text(value.ToString());
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.Text(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        out.Text(WriteDateTime(value));
    } else if constexpr (std::is_same_v<T, JsonAny>) {
        out.Copy(value.View());
    } else if constexpr (std::is_enum_v<T>) {
        out.Integer(static_cast<std::int64_t>(value));
    } else if constexpr (Detail::IsOptional<T>::value) {
        value ? WriteValue(out, *value) : out.Null();
    } else if constexpr (Detail::IsShared<T>::value) {
        // Must be tested before the vector branch: a WireMap is itself a vector, of pairs, and a
        // pair has no writer.
        Detail::WriteShared(out, value);
    } else if constexpr (Detail::IsWireMap<T>::value) {
        // Makes an empty map come out as {} and not null. With a repeated key the last item wins.
        out.EmptyObject();
        for (const auto& [key, item] : value) WriteValue(out.Member(key), item);
    } else if constexpr (Detail::IsVector<T>::value) {
        out.EmptyArray();
        for (const auto& item : value) WriteValue(out.Append(), item);
    } else if constexpr (Record<T>) {
        Detail::WriteFields(out, value);
    } else {
        static_assert(Detail::AlwaysFalse<T>, "no writer for this field type");
    }
}

// The compact JSON text of a value.
template <class T>
std::string Write(const T& value) {
    Document document;
    WriteValue(Out(document.Mutable()), value);
    return document.Dump();
}

}  // namespace Quimbel::Json
