/*
 * Tests an address by its scheme and the character after it; the recording bridge stores those
 * that pass.
 */
#include "platform/services/system/system_bridge.h"

namespace Quimbel {

bool IsWebAddress(std::string_view address) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (address.substr(0, scheme.size()) == scheme && address.size() > scheme.size()) {
            const char first = address[scheme.size()];
            return first != '/' && first != '?' && first != '#';
        }
    }
    return false;
}

bool RecordingSystemBridge::OpenAddress(std::string_view address) {
    if (!IsWebAddress(address)) return false;
    Opened.emplace_back(address);
    return true;
}

}  // namespace Quimbel
