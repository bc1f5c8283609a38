#pragma once

#include "platform/services/system/system_bridge.h"

namespace Quimbel {

class Engine;

// The operating system as the desktop offers it: the browser, the clipboard, and closing the window.
class DesktopBridge final : public ISystemBridge {
public:
    bool OpenAddress(std::string_view address) override;
    void CopyToClipboard(std::string_view text) override;
    // A desktop has nothing to vibrate.
    void Vibrate() override {}
    // The screen saver, held off or handed back.
    void KeepScreenAwake(bool awake) override;
    void Quit() override;
};

}  // namespace Quimbel
