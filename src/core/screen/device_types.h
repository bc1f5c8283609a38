#pragma once

#include <boost/describe/enum.hpp>

namespace Quimbel {

// The classes of screen shape that every device-dependent layout reads.
enum class DeviceTypes { Phone = 0, iPhoneX = 1, OnePluse = 2, Tablet = 3, Unknown = 4 };
BOOST_DESCRIBE_ENUM(DeviceTypes, Phone, iPhoneX, OnePluse, Tablet, Unknown)

}  // namespace Quimbel
