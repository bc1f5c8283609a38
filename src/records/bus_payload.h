#pragma once

namespace Quimbel {

// The base of the records made only to travel on the bus. A record published as this type reaches
// the subscribers of this type alone. It stands here, below the bus, because some gateway replies
// travel on the bus too.
struct BasePayload {};

}  // namespace Quimbel
