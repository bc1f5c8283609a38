#pragma once

#include <functional>

namespace Quimbel::Net {

// Ends what may take long to end (a connection's thread waiting for its peer or its resolver) on a
// thread of its own, one after another, so that the main thread never waits for it. The work and
// whatever it holds are destroyed on that thread. At exit it finishes what it was given.
void EndInBackground(std::function<void()> work);

}  // namespace Quimbel::Net
