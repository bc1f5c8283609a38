/*
 * Supplies the payload members that need no template: type names, the digits of a number and the
 * exception for a refused conversion.
 */
#include "core/bus/payload.h"

#include <fmt/format.h>
#include <boost/core/demangle.hpp>

namespace Quimbel {

std::string Detail::TypeName(const std::type_info& type) {
    if (type == typeid(std::string)) return "std::string";
    return boost::core::demangle(type.name());
}

std::string Payload::NumberText() const {
    // An enumeration whose names are not described gets here with only _member filled, so its
    // digits come from there.
    const Number& number = _member.Kind != NumberKind::None ? _member : _number;
    switch (number.Kind) {
        case NumberKind::Signed: return std::to_string(number.Signed);
        case NumberKind::Unsigned: return std::to_string(number.Unsigned);
        case NumberKind::Floating:
            // A float has 24 digits; printed as a double, 0.1f would read 0.10000000149011612.
            return number.Bits <= std::numeric_limits<float>::digits
                       ? fmt::format("{}", static_cast<float>(number.Floating))
                       : fmt::format("{}", static_cast<double>(number.Floating));
        case NumberKind::None: break;
    }
    return TypeName();
}

void Payload::Mismatch(const std::type_info& parameter) const {
    throw ArgumentError("A payload of type " + TypeName() + " cannot be passed to a parameter of type " +
                        Detail::TypeName(parameter));
}

}  // namespace Quimbel
