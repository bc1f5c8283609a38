/*
 * Passes the game's system requests on to the desktop functions and the running engine.
 */
#include "app/desktop_bridge.h"

#include "platform/desktop/desktop.h"
#include "platform/engine/engine.h"

namespace Quimbel {

bool DesktopBridge::OpenAddress(std::string_view address) {
    // Anything but a web address is refused before it reaches the desktop. Without the qualifier
    // the method would call itself.
    return IsWebAddress(address) && Quimbel::OpenAddress(address);
}

void DesktopBridge::CopyToClipboard(std::string_view text) {
    Quimbel::CopyToClipboard(text);
}

void DesktopBridge::KeepScreenAwake(bool awake) {
    Quimbel::KeepScreenAwake(awake);
}

void DesktopBridge::Quit() {
    // Does nothing when no engine is running.
    if (Engine* engine = Engine::TryCurrent()) engine->Quit();
}

}  // namespace Quimbel
