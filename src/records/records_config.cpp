/*
 * Sets the guest token's two fixed texts from build macros.
 */
#include "records/records_config.h"

namespace Quimbel {

const std::string_view RecordsConfig::GuestTokenPrefix = LUMORA_GUEST_TOKEN_PREFIX;
const std::string_view RecordsConfig::GuestTokenSuffix = LUMORA_GUEST_TOKEN_SUFFIX;

}  // namespace Quimbel
