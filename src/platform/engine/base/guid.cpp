#include "platform/engine/base/guid.h"

#include <algorithm>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Quimbel {

// From the system's entropy, not from the game's seeded generator: ids must differ between runs
// and must not shift the outcomes that tests seed.
Guid Guid::NewGuid() {
    thread_local boost::uuids::random_generator generate;
    const boost::uuids::uuid uuid = generate();
    Guid guid;
    std::copy(uuid.begin(), uuid.end(), guid._bytes.begin());
    return guid;
}

std::string Guid::ToString() const {
    boost::uuids::uuid uuid;
    std::copy(_bytes.begin(), _bytes.end(), uuid.begin());
    return boost::uuids::to_string(uuid);
}

}  // namespace Quimbel
