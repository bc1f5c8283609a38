#pragma once

#include <boost/describe/enum.hpp>

namespace Quimbel {

// The login path. A stored 0 names no member.
enum class LoginType { Facebook = 1, Default = 2, Guest = 6, WebGL = 7, Apple = 8 };
BOOST_DESCRIBE_ENUM(LoginType, Facebook, Default, Guest, WebGL, Apple)

}  // namespace Quimbel
