#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>

namespace Quimbel {

// A random 128-bit identifier (a version 4 UUID). The all-zero value is the empty one.
class Guid {
public:
    Guid() = default;
    static Guid NewGuid();

    bool IsEmpty() const { return *this == Guid(); }
    // 8-4-4-4-12 lower-case hexadecimal digits.
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

}  // namespace Quimbel
