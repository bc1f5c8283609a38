#pragma once

#include <boost/describe/enum.hpp>

#include "records/login_type.h"

namespace Quimbel {

// The store platform of a purchase.
enum class GamePlatform { iOS = 0, Android = 1, Web = 2 };
BOOST_DESCRIBE_ENUM(GamePlatform, iOS, Android, Web)

// Which servers the client talks to.
enum class ServerEnvironment { Stage = 0, Production = 1 };
BOOST_DESCRIBE_ENUM(ServerEnvironment, Stage, Production)

}  // namespace Quimbel
