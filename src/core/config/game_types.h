#pragma once

#include <boost/describe/enum.hpp>

namespace Quimbel {

// The store platform of a purchase.
enum class GamePlatform { iOS = 0, Android = 1, Web = 2 };
BOOST_DESCRIBE_ENUM(GamePlatform, iOS, Android, Web)

// Which servers the client talks to.
enum class ServerEnvironment { Stage = 0, Production = 1 };
BOOST_DESCRIBE_ENUM(ServerEnvironment, Stage, Production)

// The login path. A stored 0 names no member.
enum class LoginType { Facebook = 1, Default = 2, Guest = 6, WebGL = 7, Apple = 8 };
BOOST_DESCRIBE_ENUM(LoginType, Facebook, Default, Guest, WebGL, Apple)

}  // namespace Quimbel
