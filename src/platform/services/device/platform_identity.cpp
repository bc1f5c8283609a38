/*
 * Shares one PlatformIdentity per application, held by AppLocal.
 */
#include "platform/services/device/platform_identity.h"

#include "platform/engine/base/app_local.h"

namespace Quimbel {

PlatformIdentity& Identity() {
    return AppLocal<PlatformIdentity>();
}

}  // namespace Quimbel
