#pragma once

#include <string_view>

#include "core/bus/payload.h"

namespace Quimbel {

// A command bound to one event name. It runs after the name's subscribers, with the payload as it
// was published: it casts it to what it expects (payload.As<T>()) and may act on the declared type
// itself (payload.Is<T>()). Every command class is one shared instance.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(std::string_view notificationName, const Payload& payload) = 0;
};

}  // namespace Quimbel
